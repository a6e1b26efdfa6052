#pragma once

namespace Quillbarrow::Components::Projectiles {

// Movement mode: straight at the aimed position.
struct ProjectileMoveDirectTag {};

}  // namespace Quillbarrow::Components::Projectiles
