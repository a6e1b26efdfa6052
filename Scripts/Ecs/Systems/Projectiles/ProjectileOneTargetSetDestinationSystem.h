#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"

namespace Quillbarrow::Systems::Projectiles {

// Fixes a one-target projectile's destination once. Filled in by the projectile movement work;
// until then it only takes its place in the schedule.
class ProjectileOneTargetSetDestinationSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Enemies::EnemyTag>(); }
};

}  // namespace Quillbarrow::Systems::Projectiles
