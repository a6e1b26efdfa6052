#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Projectiles {

// Enabled: the damage systems act on this projectile.
struct ProjectileEnableDamageTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Projectiles
