#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves follow-target projectiles towards their destination. Filled in by the projectile movement
// work; until then it only takes its place in the schedule.
class ProjectileFollowTargetMoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
