/*
 * Connects the position action's events to a stored touch position, while presses and releases are
 * asked of the touch action on demand.
 */
#include "Scripts/Concretes/Inputs/InputReader.h"

#include "Engine/Input/InputAction.h"

namespace Quillbarrow::Inputs {

InputReader::InputReader(const Engine::Resources& resources) : _input(resources) {
    // Without this action the position stays at its initial zero and the handles stay 0.
    if (Engine::InputAction* position = _input.Player().TouchPosition) {
        // The handler captures this, so the destructor must remove it from all three events, using
        // the handles kept here.
        auto handler = [this](const Engine::InputAction& action) { HandleTouchPosition(action); };
        _started = position->Started().Add(handler);
        _performed = position->Performed().Add(handler);
        _canceled = position->Canceled().Add(handler);
    }
    _input.Enable();
}

InputReader::~InputReader() {
    // The destructor body runs before _input is destroyed, so the actions still exist here.
    if (Engine::InputAction* position = _input.Player().TouchPosition) {
        position->Started().Remove(_started);
        position->Performed().Remove(_performed);
        position->Canceled().Remove(_canceled);
    }
    _input.Disable();
}

bool InputReader::IsTouchDown() const {
    const Engine::InputAction* touch = _input.Player().Touch;
    return touch && touch->WasPressedThisFrame();
}

bool InputReader::IsTouchUp() const {
    const Engine::InputAction* touch = _input.Player().Touch;
    return touch && touch->WasReleasedThisFrame();
}

void InputReader::HandleTouchPosition(const Engine::InputAction& action) {
    _touchPosition = action.ReadVector2();
}

}  // namespace Quillbarrow::Inputs
