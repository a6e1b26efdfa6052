#pragma once

namespace Quillbarrow::Components::Projectiles {

// The projectile belongs to the enemy side.
struct ProjectileEnemyTag {};

}  // namespace Quillbarrow::Components::Projectiles
