#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

// The primary pointer (mouse or first touch) as the UI sees it this frame. Position in screen
// pixels, origin at the bottom-left, y up. Both edges may be set in one frame: the press came
// first.
struct PointerFrame {
    Float2 position;
    bool isDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// Fed by the input system (or a script in tests); read by the UI once a frame.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    [[nodiscard]] virtual PointerFrame ReadPointer() = 0;
};

}  // namespace Quillbarrow::Engine
