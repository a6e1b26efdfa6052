#pragma once

#include <deque>

#include "Engine/Ui/IPointerSource.h"

namespace Quillbarrow::Engine {

// A pointer driven by hand, for tests and demos: queue presses, releases and taps; each read
// hands out one frame's worth and clears the edges.
class ScriptedPointerSource final : public IPointerSource {
public:
    void MoveTo(Float2 position) { _frame.position = position; }
    void Press(Float2 position) {
        _frame.position = position;
        _frame.isDown = true;
        _frame.pressedThisFrame = true;
    }
    void Release(Float2 position) {
        _frame.position = position;
        _frame.isDown = false;
        _frame.releasedThisFrame = true;
    }
    // Press and release in the same frame.
    void Tap(Float2 position) {
        Press(position);
        Release(position);
    }

    PointerState ReadPointer() override {
        const PointerState frame = _frame;
        _frame.pressedThisFrame = false;
        _frame.releasedThisFrame = false;
        return frame;
    }

private:
    PointerState _frame;
};

}  // namespace Quillbarrow::Engine
