#pragma once

namespace Quillbarrow::Components::Enemies {

// The enemy has no view yet.
struct EnemyWithoutVisualTag {};

}  // namespace Quillbarrow::Components::Enemies
