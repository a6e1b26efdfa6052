#pragma once

namespace Quillbarrow::Components::Projectiles {

// Movement mode: straight up the playfield.
struct ProjectileMoveForwardTag {};

}  // namespace Quillbarrow::Components::Projectiles
