#pragma once

namespace Quillbarrow::Components::Projectiles {

// The projectile has no view yet.
struct ProjectileVisualInitTag {};

}  // namespace Quillbarrow::Components::Projectiles
