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

// Half the width and height of the shape's axis-aligned bounds; unbounded for a shape with
// negative or undefined extents, which is left to the exact test.
[[nodiscard]] Float2 BoundsReach(const WorldShape2D& shape);
// Whether the bounds of two shapes, given their reaches, meet or nearly meet: false only where
// Overlaps is false too, so that it can pass over most pairs before the exact test.
[[nodiscard]] bool BoundsMeet(const WorldShape2D& a, Float2 reachA, const WorldShape2D& b,
                              Float2 reachB);

}  // namespace Quillbarrow::Engine
