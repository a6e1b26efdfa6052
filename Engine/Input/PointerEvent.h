#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

enum class PointerDevice { Mouse, Touchscreen };
enum class PointerEventKind { Move, Down, Up, Scroll };
enum class MouseButton { Left, Right, Middle };

// One pointer change as the backend reports it. Positions are in the game's screen pixels, origin
// at the bottom-left, y up. A touch event carries the finger id; a mouse button event its button;
// a scroll event its delta in position.
struct PointerEvent {
    PointerDevice device = PointerDevice::Mouse;
    PointerEventKind kind = PointerEventKind::Move;
    Float2 position;
    MouseButton button = MouseButton::Left;
    long long fingerId = 0;
};

}  // namespace Quillbarrow::Engine
