#pragma once

#include <cmath>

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
// Inline: the trigger check asks it for every pair.
[[nodiscard]] inline bool BoundsMeet(const WorldShape2D& a, Float2 reachA, const WorldShape2D& b,
                                     Float2 reachB) {
    // The margin, far above the exact test's rounding, leaves near misses to that test.
    auto apart = [](float gap, float reach) { return std::abs(gap) > reach * 1.001f + 1e-4f; };
    return !apart(b.center.x - a.center.x, reachA.x + reachB.x) &&
           !apart(b.center.y - a.center.y, reachA.y + reachB.y);
}

}  // namespace Quillbarrow::Engine
