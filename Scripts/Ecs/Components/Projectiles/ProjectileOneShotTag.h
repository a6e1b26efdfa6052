#pragma once

namespace Quillbarrow::Components::Projectiles {

// Attack mode: one hit, then gone.
struct ProjectileOneShotTag {};

}  // namespace Quillbarrow::Components::Projectiles
