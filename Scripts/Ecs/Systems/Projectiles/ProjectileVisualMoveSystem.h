#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves projectile views to their entities. Filled in by the projectile view work; until then it
// only takes its place in the schedule.
class ProjectileVisualMoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
