#pragma once

namespace Quillbarrow::Components::Enemies {

// Marks the enemy spawner.
struct EnemySpawnerTag {};

}  // namespace Quillbarrow::Components::Enemies
