#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Binds a pooled view to each new projectile. Filled in by the projectile view work; until then it
// only takes its place in the schedule.
class ProjectileVisualSetSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
