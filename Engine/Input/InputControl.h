#pragma once

#include <string_view>

#include "Engine/Input/InputDeviceState.h"
#include "Engine/Input/PointerEvent.h"

namespace Quillbarrow::Engine {

// The controls a binding path can name on the devices this engine has. Paths of other devices
// (keyboard, gamepad, pen, XR) resolve to None and bind nothing.
enum class InputControl {
    None,
    MousePosition,
    MouseLeftButton,
    MouseRightButton,
    MouseMiddleButton,
    MouseScroll,
    TouchPosition,
    TouchPress,
};

struct InputControlValue {
    Float2 value;  // a position or delta; (1, 0) for a held button
    bool isButton = false;
    bool hasState = false;  // the device has reported this control at least once
};

// "<Mouse>/leftButton", "<Touchscreen>/Press", "<Touchscreen>/touch*/position"...; control names
// are matched without regard to case.
[[nodiscard]] InputControl ResolveControlPath(std::string_view path);
[[nodiscard]] PointerDevice DeviceOf(InputControl control);
[[nodiscard]] InputControlValue ReadControl(InputControl control, const InputDeviceState& state);

}  // namespace Quillbarrow::Engine
