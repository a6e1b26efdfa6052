/*
 * Exact contact tests for boxes and circles, plus a bounds measure that lets distant pairs be
 * skipped. Box tests project onto the box's unit axes, and Overlaps picks the method from the two
 * kinds. Shapes that just touch count as overlapping.
 */
#include "Engine/Physics2D/WorldShape2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Quillbarrow::Engine {

namespace {

using Kind = WorldShape2D::Kind;

// The point in the box's own axes, relative to its centre.
Float2 ToBoxSpace(const WorldShape2D& box, Float2 point) {
    const Float2 d = point - box.center;
    return {Dot(d, box.axisX), Dot(d, box.axisY)};
}

// Half the length of the box's shadow on a unit axis: half extents (2, 1) turned 45 degrees reach
// about 2.12 along x.
float ProjectedRadius(const WorldShape2D& box, Float2 axis) {
    return box.halfExtents.x * std::abs(Dot(box.axisX, axis)) +
           box.halfExtents.y * std::abs(Dot(box.axisY, axis));
}

bool BoxesOverlap(const WorldShape2D& a, const WorldShape2D& b) {
    const Float2 between = b.center - a.center;
    const std::array<Float2, 4> axes = {a.axisX, a.axisY, b.axisX, b.axisY};
    // Separating axis test: two boxes are apart exactly when a gap shows along one of these four
    // axes, so the first gap settles it.
    return std::all_of(axes.begin(), axes.end(), [&](Float2 axis) {
        return std::abs(Dot(between, axis)) <= ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
    });
}

bool BoxCircleOverlap(const WorldShape2D& box, const WorldShape2D& circle) {
    const Float2 local = ToBoxSpace(box, circle.center);
    // The box point nearest the circle's centre. For half extents (2, 1) and a centre at (3, 1) it
    // is (2, 1), so a radius of 1 just touches. A centre inside the box is its own nearest point,
    // at distance 0.
    const Float2 closest{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                         std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y)};
    return DistanceSquared(local, closest) <= circle.radius * circle.radius;
}

}  // namespace

bool Contains(const WorldShape2D& shape, Float2 point) {
    if (shape.kind == Kind::Circle) {
        return DistanceSquared(point, shape.center) <= shape.radius * shape.radius;
    }
    const Float2 local = ToBoxSpace(shape, point);
    return std::abs(local.x) <= shape.halfExtents.x && std::abs(local.y) <= shape.halfExtents.y;
}

bool Overlaps(const WorldShape2D& a, const WorldShape2D& b) {
    if (a.kind == Kind::Box && b.kind == Kind::Box) {
        return BoxesOverlap(a, b);
    }
    if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
        const float reach = a.radius + b.radius;
        return DistanceSquared(a.center, b.center) <= reach * reach;
    }
    return a.kind == Kind::Box ? BoxCircleOverlap(a, b) : BoxCircleOverlap(b, a);
}

Float2 BoundsReach(const WorldShape2D& shape) {
    constexpr float unbounded = std::numeric_limits<float>::infinity();
    if (shape.kind == Kind::Circle) {
        // The exact tests square the radius, so a negative one can still touch; infinite reach
        // keeps such a circle from being skipped.
        return shape.radius >= 0.0f ? Float2{shape.radius, shape.radius}
                                    : Float2{unbounded, unbounded};
    }
    // Written as a negation so that NaN, which fails every comparison, also counts as unbounded.
    if (!(shape.halfExtents.x >= 0.0f && shape.halfExtents.y >= 0.0f)) {
        return {unbounded, unbounded};
    }
    return {ProjectedRadius(shape, {1.0f, 0.0f}), ProjectedRadius(shape, {0.0f, 1.0f})};
}

}  // namespace Quillbarrow::Engine
