/*
 * Copies the input system's pointer position, held state and this frame's press and release into a
 * pointer frame, or gives an empty one when no input system is found.
 */
#include "App/InputSystemPointer.h"

#include "Engine/Input/InputSystem.h"

namespace Quillbarrow::App {

Engine::PointerFrame InputSystemPointer::ReadPointer() {
    const Engine::InputSystem* input = Engine::InputSystem::Find();
    if (!input) {
        return {};
    }
    const Engine::PointerState& pointer = input->Pointer();
    return {pointer.position, pointer.isDown, pointer.pressedThisFrame, pointer.releasedThisFrame};
}

}  // namespace Quillbarrow::App
