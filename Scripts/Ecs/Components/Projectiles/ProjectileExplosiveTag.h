#pragma once

namespace Quillbarrow::Components::Projectiles {

// Attack mode: explodes.
struct ProjectileExplosiveTag {};

}  // namespace Quillbarrow::Components::Projectiles
