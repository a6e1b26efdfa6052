#pragma once

namespace Quillbarrow::Components::Enemies {

// Marks an ordinary enemy.
struct CommonEnemyTag {};

}  // namespace Quillbarrow::Components::Enemies
