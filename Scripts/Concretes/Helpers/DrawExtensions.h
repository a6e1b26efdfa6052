#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Helpers {

// Debug outlines in world space, drawn in the debug overlay.
class DrawExtensions {
public:
    // The square of side edgeLength centred on center, in the plane of constant depth through it,
    // visible for duration seconds.
    static void DrawSquare(Engine::Float3 center, float edgeLength, Engine::Color color,
                           float duration);
    // The two diagonals of the square of side size centred on center, for one frame.
    static void DrawCross(Engine::Float3 center, float size, Engine::Color color);
};

}  // namespace Quillbarrow::Helpers
