#pragma once

namespace Quillbarrow::Components::Projectiles {

// Attack mode: keeps damaging while it flies.
struct ProjectileContinueTag {};

}  // namespace Quillbarrow::Components::Projectiles
