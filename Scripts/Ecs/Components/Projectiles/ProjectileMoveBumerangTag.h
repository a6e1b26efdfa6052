#pragma once

namespace Quillbarrow::Components::Projectiles {

// Movement mode: boomerang. No system moves such a projectile.
struct ProjectileMoveBumerangTag {};

}  // namespace Quillbarrow::Components::Projectiles
