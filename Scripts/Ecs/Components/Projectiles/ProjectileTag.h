#pragma once

namespace Quillbarrow::Components::Projectiles {

// Marks every projectile.
struct ProjectileTag {};

}  // namespace Quillbarrow::Components::Projectiles
