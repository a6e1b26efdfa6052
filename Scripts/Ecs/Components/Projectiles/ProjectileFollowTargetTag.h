#pragma once

namespace Quillbarrow::Components::Projectiles {

// Movement mode: follows the nearest enemy.
struct ProjectileFollowTargetTag {};

}  // namespace Quillbarrow::Components::Projectiles
