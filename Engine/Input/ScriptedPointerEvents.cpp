/*
 * Builds pointer events from simple calls and queues them in call order until Drain hands them
 * over. A press and release queued together therefore arrive in the same drain.
 */
#include "Engine/Input/ScriptedPointerEvents.h"

namespace Quillbarrow::Engine {

void ScriptedPointerEvents::MouseMove(Float2 position) {
    // Button and finger id keep their defaults, which a move does not use.
    Push({PointerDevice::Mouse, PointerEventKind::Move, position});
}

void ScriptedPointerEvents::MouseDown(Float2 position, MouseButton button) {
    Push({PointerDevice::Mouse, PointerEventKind::Down, position, button});
}

void ScriptedPointerEvents::MouseUp(Float2 position, MouseButton button) {
    Push({PointerDevice::Mouse, PointerEventKind::Up, position, button});
}

void ScriptedPointerEvents::TouchDown(Float2 position, long long fingerId) {
    // The button is only a filler: initialization is positional, and fingerId comes after it.
    Push({PointerDevice::Touchscreen, PointerEventKind::Down, position, MouseButton::Left,
          fingerId});
}

void ScriptedPointerEvents::TouchMove(Float2 position, long long fingerId) {
    Push({PointerDevice::Touchscreen, PointerEventKind::Move, position, MouseButton::Left,
          fingerId});
}

void ScriptedPointerEvents::TouchUp(Float2 position, long long fingerId) {
    Push({PointerDevice::Touchscreen, PointerEventKind::Up, position, MouseButton::Left, fingerId});
}

void ScriptedPointerEvents::Drain(std::vector<PointerEvent>& into) {
    // Appends, leaving what the caller's vector already holds; clearing the queue ensures each
    // event is delivered once.
    into.insert(into.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

}  // namespace Quillbarrow::Engine
