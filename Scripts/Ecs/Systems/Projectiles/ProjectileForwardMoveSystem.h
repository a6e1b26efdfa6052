#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves forward projectiles up the playfield. Filled in by the projectile movement work; until then
// it only takes its place in the schedule.
class ProjectileForwardMoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
