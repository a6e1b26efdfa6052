#pragma once

namespace Quillbarrow::Components::Projectiles {

// Whether the explosive projectile also flies in one-target mode.
struct ProjectileExplosiveData {
    bool IsOnlyOneTargetMove = false;
};

}  // namespace Quillbarrow::Components::Projectiles
