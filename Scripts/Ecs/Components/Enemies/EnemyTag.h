#pragma once

namespace Quillbarrow::Components::Enemies {

// Marks every enemy.
struct EnemyTag {};

}  // namespace Quillbarrow::Components::Enemies
