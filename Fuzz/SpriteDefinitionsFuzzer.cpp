#include <cstddef>
#include <cstdint>

#include "Engine/Render/SpriteLibrary.h"
#include "Fuzz/FuzzInput.h"

using namespace Quillbarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    Engine::SpriteLibrary library;
    library.LoadDefinitions(input.Text(), "Sprites/Fuzz.json");
    // Sprites are drawn on first use: draw every one the text defined.
    for (Engine::SpriteId id = 1; library.Contains(id); ++id) {
        (void)library.Pixels(id);
    }
    return 0;
}
