/*
 * Turns binding path text into a control id, and later reads that control's current value out of
 * the device state. ResolveControlPath lowercases the path, strips the device prefix and matches
 * the rest against a fixed list of names. ReadControl needs only the resolved id, so no text is
 * compared when values are read.
 */
#include "Engine/Input/InputControl.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Quillbarrow::Engine {

namespace {

// Works on a copy, since the caller's view is read-only.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

InputControl MouseControl(std::string_view control) {
    if (control == "position") {
        return InputControl::MousePosition;
    }
    if (control == "leftbutton") {
        return InputControl::MouseLeftButton;
    }
    if (control == "rightbutton") {
        return InputControl::MouseRightButton;
    }
    if (control == "middlebutton") {
        return InputControl::MouseMiddleButton;
    }
    if (control == "scroll") {
        return InputControl::MouseScroll;
    }
    return InputControl::None;
}

InputControl TouchControl(std::string_view control) {
    // Every touch's controls ("touch*/position") read the primary touch, the only one tracked.
    for (std::string_view prefix : {"touch*/", "primarytouch/"}) {
        if (control.starts_with(prefix)) {
            control.remove_prefix(prefix.size());
        }
    }
    if (control == "position") {
        return InputControl::TouchPosition;
    }
    if (control == "press") {
        return InputControl::TouchPress;
    }
    return InputControl::None;
}

InputControlValue Button(bool held, bool hasState) {
    return {held ? Float2{1.0f, 0.0f} : Float2{}, true, hasState};
}

}  // namespace

InputControl ResolveControlPath(std::string_view path) {
    const std::string lower = Lower(path);
    // The view points into the local string, which must stay alive until matching is done.
    const std::string_view view(lower);
    if (view.starts_with("<mouse>/")) {
        // 8 is the length of "<mouse>/", as 14 below is that of "<touchscreen>/".
        return MouseControl(view.substr(8));
    }
    if (view.starts_with("<touchscreen>/")) {
        return TouchControl(view.substr(14));
    }
    return InputControl::None;
}

PointerDevice DeviceOf(InputControl control) {
    switch (control) {
        case InputControl::TouchPosition:
        case InputControl::TouchPress:
            return PointerDevice::Touchscreen;
        // None also lands here and reports Mouse, so callers must test for None themselves if it
        // matters.
        default:
            return PointerDevice::Mouse;
    }
}

InputControlValue ReadControl(InputControl control, const InputDeviceState& state) {
    const MouseState& mouse = state.mouse;
    const TouchscreenState& touch = state.touchscreen;
    switch (control) {
        case InputControl::MousePosition:
            return {mouse.position, false, mouse.hasPosition};
        case InputControl::MouseLeftButton:
            // Buttons and scroll share the position's flag: they count as having state only once a
            // mouse move or button event has supplied a position.
            return Button(mouse.leftButton, mouse.hasPosition);
        case InputControl::MouseRightButton:
            return Button(mouse.rightButton, mouse.hasPosition);
        case InputControl::MouseMiddleButton:
            return Button(mouse.middleButton, mouse.hasPosition);
        case InputControl::MouseScroll:
            return {mouse.scroll, false, mouse.hasPosition};
        case InputControl::TouchPosition:
            return {touch.position, false, touch.hasPosition};
        case InputControl::TouchPress:
            return Button(touch.pressed, touch.hasPosition);
        case InputControl::None:
            break;
    }
    // None yields a zero value that is no button and has no state.
    return {};
}

}  // namespace Quillbarrow::Engine
