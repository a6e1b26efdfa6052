#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"

namespace Quillbarrow::Systems::Projectiles {

// Aims follow-target projectiles at the nearest enemy. Filled in by the projectile movement work;
// until then it only takes its place in the schedule.
class ProjectileFollowTargetFindTargetSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Enemies::EnemyTag>(); }
};

}  // namespace Quillbarrow::Systems::Projectiles
