/*
 * Runs one input update per tick: pending pointer events are drained, then applied one at a time
 * to the device state and the merged pointer, and the actions are notified after each. Actions
 * thus see every intermediate state, not just the last one of the frame. Edges and scroll last for
 * one update, while positions and held buttons carry over.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputAction.h"

namespace Quillbarrow::Engine {

InputSystem::InputSystem(std::shared_ptr<IPointerEventSource> source)
    : _source(std::move(source)) {}

InputSystem* InputSystem::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<InputSystem>() : nullptr;
}

void InputSystem::Tick(FrameStage) {
    Update();
}

template <class Visit>
void InputSystem::ForEachAction(Visit&& visit) {
    // Index loop re-reading the slot: callbacks may enable, disable or destroy actions.
    for (std::size_t i = 0; i < _registry->Size(); ++i) {
        if (InputAction* action = _registry->At(i)) {
            visit(*action);
        }
    }
}

void InputSystem::Update() {
    // Slots may shift only here, before any loop over the registry has started.
    _registry->Compact();
    _registry->BeginUpdate();
    _pointer.pressedThisFrame = false;
    _pointer.releasedThisFrame = false;
    _devices.mouse.scroll = {};
    // Runs before the drain, so the check sees the state left by earlier updates, with scroll
    // already zero.
    ForEachAction([this](InputAction& action) { action.RunInitialStateCheck(_devices); });
    _events.clear();
    if (_source) {
        _source->Drain(_events);
    }
    for (const PointerEvent& event : _events) {
        Apply(event);
    }
}

void InputSystem::Apply(const PointerEvent& event) {
    if (event.device == PointerDevice::Mouse) {
        ApplyMouse(event);
    } else if (!ApplyTouch(event)) {
        // An ignored touch changes no state, so actions are not notified.
        return;
    }
    const bool down = _devices.mouse.leftButton || _devices.touchscreen.pressed;
    // Edges accumulate over the update: a press and release drained together set both flags and
    // leave isDown false. Touching while the left button is held gives no second press, because
    // down was already true.
    _pointer.pressedThisFrame |= down && !_pointer.isDown;
    _pointer.releasedThisFrame |= !down && _pointer.isDown;
    _pointer.isDown = down;
    ForEachAction([&](InputAction& action) { action.OnDeviceChanged(_devices, event.device); });
}

void InputSystem::ApplyMouse(const PointerEvent& event) {
    MouseState& mouse = _devices.mouse;
    if (event.kind == PointerEventKind::Scroll) {
        // Wheel events in one update add up: (0, 1) and (0, 2) give (0, 3). The field holds a
        // delta here, so the pointer position must not take it.
        mouse.scroll += event.position;
        return;
    }
    mouse.position = event.position;
    mouse.hasPosition = true;
    _pointer.position = event.position;
    if (event.kind == PointerEventKind::Move) {
        return;
    }
    const bool down = event.kind == PointerEventKind::Down;
    switch (event.button) {
        case MouseButton::Left:
            mouse.leftButton = down;
            break;
        case MouseButton::Right:
            mouse.rightButton = down;
            break;
        case MouseButton::Middle:
            mouse.middleButton = down;
            break;
    }
}

bool InputSystem::ApplyTouch(const PointerEvent& event) {
    TouchscreenState& touch = _devices.touchscreen;
    // Finger ids count only while a touch is held; after a lift, the stored id is stale.
    const bool primary = touch.pressed && event.fingerId == touch.primaryFinger;
    if (event.kind == PointerEventKind::Down && !touch.pressed) {
        touch.pressed = true;
        touch.primaryFinger = event.fingerId;
    } else if (!primary) {
        return false;  // a second finger, or a stray move or lift
    } else if (event.kind == PointerEventKind::Up) {
        // Only the pressed flag is dropped; the lift position is still recorded below and stays
        // readable.
        touch.pressed = false;
    }
    touch.position = event.position;
    touch.hasPosition = true;
    _pointer.position = event.position;
    return true;
}

}  // namespace Quillbarrow::Engine
