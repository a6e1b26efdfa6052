#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

// A collider's shape in world space: a box (centre, unit axes, half extents) or a circle
// (centre, radius).
struct WorldShape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Float2 center;
    Float2 axisX{1.0f, 0.0f};
    Float2 axisY{0.0f, 1.0f};
    Float2 halfExtents;
    float radius = 0.0f;
    float z = 0.0f;  // world depth of the owner, for ordering hits
};

[[nodiscard]] bool Contains(const WorldShape2D& shape, Float2 point);
[[nodiscard]] bool Overlaps(const WorldShape2D& a, const WorldShape2D& b);

}  // namespace Quillbarrow::Engine
