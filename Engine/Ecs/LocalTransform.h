#pragma once

#include "Engine/Math/Float3.h"
#include "Engine/Math/Quaternion.h"

namespace Quillbarrow::Engine::Ecs {

// An entity's place in the world: position, uniform scale and rotation.
struct LocalTransform {
    Float3 Position{};
    float Scale = 1.0f;
    Quaternion Rotation = Quaternion::Identity();

    [[nodiscard]] static LocalTransform FromPosition(Float3 position) {
        return LocalTransform{position, 1.0f, Quaternion::Identity()};
    }
    bool operator==(const LocalTransform&) const = default;
};

}  // namespace Quillbarrow::Engine::Ecs
