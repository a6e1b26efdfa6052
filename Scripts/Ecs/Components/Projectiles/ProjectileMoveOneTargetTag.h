#pragma once

namespace Quillbarrow::Components::Projectiles {

// Movement mode: to the nearest enemy's position, taken once.
struct ProjectileMoveOneTargetTag {};

}  // namespace Quillbarrow::Components::Projectiles
