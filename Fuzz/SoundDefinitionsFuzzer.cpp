#include <cstddef>
#include <cstdint>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Fuzz/FuzzInput.h"

using namespace Quillbarrow;

// Reads and synthesizes every sound the text defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    Engine::AudioClipLibrary library;
    library.LoadDefinitions(input.Text(), "Sounds/Fuzz.json");
    return 0;
}
