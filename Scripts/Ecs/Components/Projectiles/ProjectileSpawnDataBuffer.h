#pragma once

#include "Engine/Ecs/ComponentKind.h"
#include "Engine/Math/Float3.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Components::Projectiles {

// One pending projectile spawn request.
struct ProjectileSpawnDataBuffer {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Buffer;

    Engine::Float3 SpawnPosition{};
    Engine::Float3 Target{};
    float MoveSpeed = 0.0f;
    float Damage = 0.0f;
    bool IsOwnerPlayer = false;
    bool IsFollowTarget = false;
    bool IsMoveDirect = false;
    bool IsMoveForward = false;
    bool IsMoveBumerang = false;
    bool IsOnlyOneTarget = false;
    bool IsContinueToAttack = false;
    bool IsExplosive = false;
    bool IsOneShot = false;
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
};

}  // namespace Quillbarrow::Components::Projectiles
