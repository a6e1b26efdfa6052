#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"

namespace Quillbarrow::Systems::Projectiles {

// Hits the first enemy a one-shot projectile touches. Filled in by the projectile damage work;
// until then it only takes its place in the schedule.
class PlayerOneShotProjectileDamageSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Enemies::EnemyTag>(); }
};

}  // namespace Quillbarrow::Systems::Projectiles
