/*
 * Translates SDL events into pointer events and queues them in arrival order. Feed sorts each
 * event by type, the helpers convert its position and button, and Drain hands the queue over and
 * empties it. Event types and mouse buttons with no counterpart here are ignored.
 */
#include "Engine/Backends/Sdl/SdlInputPointerSource.h"

namespace Quillbarrow::Engine {

namespace {
bool ButtonOf(Uint8 sdlButton, MouseButton& button) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            button = MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            button = MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            button = MouseButton::Middle;
            return true;
        default:
            return false;
    }
}
}  // namespace

void SdlInputPointerSource::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _pending.push_back({PointerDevice::Mouse, PointerEventKind::Move,
                                    FromMouse(event.motion.x, event.motion.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Here the third value holds how far the wheel turned, fractions included, and not
                // a position, so it is not flipped.
                _pending.push_back({PointerDevice::Mouse,
                                    PointerEventKind::Scroll,
                                    {event.wheel.preciseX, event.wheel.preciseY}});
            }
            break;
        case SDL_FINGERDOWN:
            FeedFinger(event.tfinger, PointerEventKind::Down);
            break;
        case SDL_FINGERMOTION:
            FeedFinger(event.tfinger, PointerEventKind::Move);
            break;
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, PointerEventKind::Up);
            break;
        default:
            break;
    }
}

void SdlInputPointerSource::FeedMouseButton(const SDL_MouseButtonEvent& button) {
    MouseButton which = MouseButton::Left;
    // ButtonOf leaves which untouched when it returns false, so extra buttons must be dropped here
    // or they would count as left clicks.
    if (button.which == SDL_TOUCH_MOUSEID || !ButtonOf(button.button, which)) {
        return;
    }
    const auto kind =
        button.type == SDL_MOUSEBUTTONDOWN ? PointerEventKind::Down : PointerEventKind::Up;
    _pending.push_back({PointerDevice::Mouse, kind, FromMouse(button.x, button.y), which});
}

void SdlInputPointerSource::FeedFinger(const SDL_TouchFingerEvent& finger, PointerEventKind kind) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const auto width = static_cast<float>(_gameSize.x);
    const auto height = static_cast<float>(_gameSize.y);
    // Finger positions arrive as fractions of the game area. With a height of 720, a y of 0.25
    // becomes 720 - 180 = 540 from the bottom.
    const Float2 position{finger.x * width, height - finger.y * height};
    _pending.push_back(
        {PointerDevice::Touchscreen, kind, position, MouseButton::Left, finger.fingerId});
}

Float2 SdlInputPointerSource::FromMouse(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(_gameSize.y - y)};
}

void SdlInputPointerSource::Drain(std::vector<PointerEvent>& into) {
    // Appends, so events already in the caller's list stay ahead of these. Clearing keeps the next
    // drain from delivering them again.
    into.insert(into.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

}  // namespace Quillbarrow::Engine
