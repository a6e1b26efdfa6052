#pragma once

#include "Engine/Math/Float3.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Components::Projectiles {

// The shot's damage, speed in units per second, aimed position and kind.
struct ProjectileData {
    float Damage = 0.0f;
    float MoveSpeed = 0.0f;
    Engine::Float3 Target{};
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
};

}  // namespace Quillbarrow::Components::Projectiles
