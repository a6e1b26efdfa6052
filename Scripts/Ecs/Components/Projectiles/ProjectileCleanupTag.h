#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Projectiles {

// Keeps a destroyed projectile's husk until its view is handed back.
struct ProjectileCleanupTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Cleanup;
};

}  // namespace Quillbarrow::Components::Projectiles
