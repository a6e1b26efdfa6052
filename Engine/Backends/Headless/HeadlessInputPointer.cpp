/*
 * Copies the input system's pointer state into the frame the UI reads, with a default frame when
 * there is no input system.
 */
#include "Engine/Backends/Headless/HeadlessInputPointer.h"

#include "Engine/Input/InputSystem.h"

namespace Quillbarrow::Engine {

PointerFrame HeadlessInputPointer::ReadPointer() {
    const InputSystem* input = InputSystem::Find();
    if (!input) {
        return {};
    }
    const PointerState& pointer = input->Pointer();
    // Filled by position, so the order must match PointerFrame's fields.
    return {pointer.position, pointer.isDown, pointer.pressedThisFrame, pointer.releasedThisFrame};
}

}  // namespace Quillbarrow::Engine
