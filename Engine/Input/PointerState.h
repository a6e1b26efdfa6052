#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

// The one pointer the game reads: the mouse and the primary touch merged. Position in screen
// pixels (origin bottom-left, y up) of whichever moved last; down while either is held. The
// edges hold for the frame of the input update that saw them; both may be set in one frame.
struct PointerState {
    Float2 position;
    bool isDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace Quillbarrow::Engine
