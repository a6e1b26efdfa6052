#pragma once

#include "Engine/Math/Float3.h"

namespace Quillbarrow::Engine {

class GameObject;

// Position, uniform-free scale and a rotation about the view axis, relative to the parent object.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}

    [[nodiscard]] GameObject& Owner() const { return *_owner; }
    [[nodiscard]] Transform* Parent() const;

    [[nodiscard]] Float3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Float3 position) { _localPosition = position; }
    [[nodiscard]] Float3 LocalScale() const { return _localScale; }
    void SetLocalScale(Float3 scale) { _localScale = scale; }
    // Degrees, counter-clockwise.
    [[nodiscard]] float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    [[nodiscard]] Float3 Position() const;
    void SetPosition(Float3 worldPosition);
    [[nodiscard]] Float3 LossyScale() const;
    [[nodiscard]] float Rotation() const;

    struct Pose {
        Float3 position;
        Float3 scale;
        float rotation;
    };
    // Position, LossyScale and Rotation from one walk up the parents, each exactly the value
    // its own accessor gives.
    [[nodiscard]] Pose WorldPose() const;

    // Maps a point from this transform's local space to world space, and back.
    [[nodiscard]] Float3 TransformPoint(Float3 local) const;
    [[nodiscard]] Float3 InverseTransformPoint(Float3 world) const;

private:
    GameObject* _owner;
    Float3 _localPosition{};
    Float3 _localScale{1.0f, 1.0f, 1.0f};
    float _localRotation = 0.0f;
};

}  // namespace Quillbarrow::Engine
