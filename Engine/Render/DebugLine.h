#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Engine {

// A world-space line of the debug overlay, shown until the scaled time passes its end.
struct DebugLine {
    Float3 from;
    Float3 to;
    Color color;
    double endTime = 0.0;
};

}  // namespace Quillbarrow::Engine
