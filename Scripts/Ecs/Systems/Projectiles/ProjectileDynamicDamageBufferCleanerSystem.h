#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Turns hit-effect requests into pooled effects. Filled in by the projectile view work; until then
// it only takes its place in the schedule.
class ProjectileDynamicDamageBufferCleanerSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Projectiles
