#pragma once

namespace Quillbarrow::Components::Projectiles {

// The projectile belongs to the player.
struct ProjectilePlayerTag {};

}  // namespace Quillbarrow::Components::Projectiles
