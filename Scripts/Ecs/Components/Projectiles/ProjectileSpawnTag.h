#pragma once

namespace Quillbarrow::Components::Projectiles {

// Marks the projectile spawner.
struct ProjectileSpawnTag {};

}  // namespace Quillbarrow::Components::Projectiles
