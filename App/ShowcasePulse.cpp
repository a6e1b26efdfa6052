/*
 * Runs at most one action a frame, carrying surplus time over; a period of zero or less never
 * repeats.
 */
#include "App/ShowcasePulse.h"

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::App {

void ShowcasePulse::Update() {
    _elapsed += Engine::Runtime::Current().GetTime().DeltaTime();
    if (_period > 0.0f && _elapsed >= _period) {
        _elapsed -= _period;
        _action();
    }
}

}  // namespace Quillbarrow::App
