#pragma once

#include "Engine/Ecs/Entity.h"

namespace Quillbarrow::Components::Projectiles {

// The projectile template.
struct ProjectileSpawnEntityData {
    Engine::Ecs::Entity Entity{};
};

}  // namespace Quillbarrow::Components::Projectiles
