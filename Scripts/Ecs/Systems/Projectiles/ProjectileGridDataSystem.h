#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"

namespace Quillbarrow::Systems::Projectiles {

// Writes each projectile's cell index. Filled in by the projectile movement work; until then it
// only takes its place in the schedule.
class ProjectileGridDataSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Grids::NodeSpawnData>(); }
};

}  // namespace Quillbarrow::Systems::Projectiles
