#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Instantiates one projectile per spawn request. Filled in by the projectile spawn work; until then
// it only takes its place in the schedule.
class ProjectileSpawnSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
