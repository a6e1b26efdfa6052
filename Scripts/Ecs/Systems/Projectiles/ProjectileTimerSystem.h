#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Marks projectiles whose lifetime is over. Filled in by the projectile spawn work; until then it
// only takes its place in the schedule.
class ProjectileTimerSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
