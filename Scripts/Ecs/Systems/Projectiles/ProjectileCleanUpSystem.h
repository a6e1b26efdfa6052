#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Hands the views of destroyed projectiles back. Filled in by the projectile view work; until then
// it only takes its place in the schedule.
class ProjectileCleanUpSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
