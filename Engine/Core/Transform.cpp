/*
 * Converts between local and world space by recursing through the parents of the owning object.
 * Nothing world-space is stored: each query is computed from the local values, so moving a parent
 * needs no update of its children. WorldPose gathers the three world values in one walk instead of
 * three.
 */
#include "Engine/Core/Transform.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

namespace {
Float3 RotateZ(Float3 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Float3 Transform::TransformPoint(Float3 local) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0), the point (1,
    // 0) becomes (2, 0), then (0, 2), then (5, 2).
    const Float3 inParent = _localPosition + RotateZ(local * _localScale, _localRotation);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Float3 Transform::InverseTransformPoint(Float3 world) const {
    const Transform* parent = Parent();
    // Undoes the parents first, then this transform's steps in reverse order.
    const Float3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Float3 unrotated = RotateZ(inParent - _localPosition, -_localRotation);
    // An axis scaled to 0 has no inverse, so it maps to 0 instead of dividing by zero.
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Float3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Float3 worldPosition) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Float3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

Transform::Pose Transform::WorldPose() const {
    constexpr std::size_t MaxDepth = 16;
    std::array<const Transform*, MaxDepth> chain{};
    std::size_t depth = 0;
    for (const Transform* transform = this; transform; transform = transform->Parent()) {
        if (depth == MaxDepth) {
            // Sixteen levels fit the fixed array; a deeper chain falls back to the separate
            // accessors, which have no such limit.
            return {Position(), LossyScale(), Rotation()};
        }
        chain[depth++] = transform;
    }
    // Float sums and products depend on their order: scale and rotation gather from the root
    // down, the position from here up, as the accessors do.
    const Transform& root = *chain[depth - 1];
    Pose pose{_localPosition, root._localScale, root._localRotation};
    // Starts at the root's child, since the root's values already seeded the pose; a transform
    // without a parent skips both loops.
    for (std::size_t i = depth - 1; i-- > 0;) {
        pose.scale = pose.scale * chain[i]->_localScale;
        pose.rotation = pose.rotation + chain[i]->_localRotation;
    }
    for (std::size_t i = 1; i < depth; ++i) {
        const Transform& above = *chain[i];
        pose.position =
            above._localPosition + RotateZ(pose.position * above._localScale, above._localRotation);
    }
    return pose;
}

}  // namespace Quillbarrow::Engine
