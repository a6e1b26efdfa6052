#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves direct projectiles along their fixed direction. Filled in by the projectile movement work;
// until then it only takes its place in the schedule.
class ProjectileDirectMoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
