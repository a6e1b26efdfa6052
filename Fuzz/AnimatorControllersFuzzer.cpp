#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Fuzz/FuzzInput.h"

using namespace Quillbarrow;

// The same text read as a controller and as an override of the controller it read (when any).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    auto controller = Engine::AnimatorControllerReader::ReadController(input.Text(), "Fuzz.json");
    std::shared_ptr<const Engine::AnimatorController> base = controller.value;
    auto source = [&](const std::string&) { return base; };
    (void)Engine::AnimatorControllerReader::ReadOverride(input.Text(), "FuzzOverride.json", source);
    return 0;
}
