#include <cstddef>
#include <cstdint>

#include "Fuzz/FuzzInput.h"
#include "Scripts/Concretes/Inputs/InputSystem_Actions.h"

using namespace Quillbarrow;

// The action map as the game assembles it from its asset, including the lookups of its maps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    Inputs::InputSystem_Actions actions(input.Text());
    return 0;
}
