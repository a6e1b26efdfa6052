#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

struct MouseState {
    Float2 position;
    bool hasPosition = false;
    bool leftButton = false;
    bool rightButton = false;
    bool middleButton = false;
    Float2 scroll;  // this frame's wheel delta
};

// Only the primary touch (the first finger down, until it lifts) is tracked.
struct TouchscreenState {
    Float2 position;
    bool hasPosition = false;
    bool pressed = false;
    long long primaryFinger = 0;
};

struct InputDeviceState {
    MouseState mouse;
    TouchscreenState touchscreen;
};

}  // namespace Quillbarrow::Engine
