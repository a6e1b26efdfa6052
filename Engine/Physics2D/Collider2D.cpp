/*
 * Joins a collider to the physics module on enable and removes it on disable, and gives derived
 * shapes their shared placement. Point tests rebuild the world shape on each call, so they follow
 * the current transform.
 */
#include "Engine/Physics2D/Collider2D.h"

#include <cmath>
#include <numbers>

#include "Engine/Physics2D/Physics2DModule.h"

namespace Quillbarrow::Engine {

bool Collider2D::OverlapPoint(Float2 worldPoint) const {
    return Contains(WorldShape(), worldPoint);
}

void Collider2D::OnEnable() {
    if (Physics2DModule* physics = Physics2DModule::Find()) {
        physics->Register(*this);
    }
}

void Collider2D::OnDisable() {
    if (Physics2DModule* physics = Physics2DModule::Find()) {
        physics->Unregister(*this);
    }
}

WorldShape2D Collider2D::Placed(WorldShape2D::Kind kind) const {
    const Transform& transform = GetTransform();
    const float radians = transform.Rotation() * std::numbers::pi_v<float> / 180.0f;
    WorldShape2D shape;
    shape.kind = kind;
    const Float3 center = transform.TransformPoint(Float3(_offset));
    shape.center = center.Xy();
    shape.z = center.z;
    shape.axisX = {std::cos(radians), std::sin(radians)};
    // A quarter turn of axisX, which keeps the axes perpendicular: at 90 degrees axisX is (0, 1)
    // and axisY is (-1, 0).
    shape.axisY = {-shape.axisX.y, shape.axisX.x};
    return shape;
}

}  // namespace Quillbarrow::Engine
