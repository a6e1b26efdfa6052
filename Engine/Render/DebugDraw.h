#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Engine {

// Lines in world space drawn in the debug overlay through the main camera. A line with no
// duration shows for one frame; otherwise for that many seconds of scaled time.
class DebugDraw {
public:
    static constexpr float LineWidthPixels = 2.0f;

    static void Line(Float3 from, Float3 to, Color color, float durationSeconds = 0.0f);
};

}  // namespace Quillbarrow::Engine
