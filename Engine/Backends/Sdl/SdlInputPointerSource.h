#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "Engine/Input/IPointerEventSource.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine {

// Turns SDL's mouse and finger events into the input system's pointer events. Feed it every
// event (SdlEventPump listener); the input system drains it in the same input stage.
//
// Coordinates: with a renderer logical size set (SdlWindow sets the game's size), SDL already
// reports mouse events in game pixels and finger events normalised to the letterboxed game
// area, whatever the window's size or pixel density; here they are only flipped to y up.
// SDL also synthesises mouse events from touches and touches from the mouse; both copies are
// dropped, so one finger is never counted twice.
class SdlInputPointerSource final : public IPointerEventSource {
public:
    explicit SdlInputPointerSource(Int2 gameSize) : _gameSize(gameSize) {}

    void Feed(const SDL_Event& event);
    void Drain(std::vector<PointerEvent>& into) override;

private:
    void FeedMouseButton(const SDL_MouseButtonEvent& button);
    void FeedFinger(const SDL_TouchFingerEvent& finger, PointerEventKind kind);
    [[nodiscard]] Float2 FromMouse(int x, int y) const;

    Int2 _gameSize;
    std::vector<PointerEvent> _pending;
};

}  // namespace Quillbarrow::Engine
