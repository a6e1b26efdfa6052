#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"

namespace Quillbarrow::Systems::Projectiles {

// Damages every enemy in an explosive projectile's blast. Filled in by the projectile damage work;
// until then it only takes its place in the schedule.
class PlayerProjectileExplosiveDamageSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Grids::NodeSpawnData>(); }
};

}  // namespace Quillbarrow::Systems::Projectiles
