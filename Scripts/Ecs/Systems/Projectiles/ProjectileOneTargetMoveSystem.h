#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves one-target projectiles towards their destination. Filled in by the projectile movement
// work; until then it only takes its place in the schedule.
class ProjectileOneTargetMoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
