#pragma once

namespace Quillbarrow::Components::Enemies {

// The y of the line where enemies appear and of the line they walk to.
struct EnemySpawnPositionData {
    float SpawnYPosition = 0.0f;
    float EndYPosition = 0.0f;
};

}  // namespace Quillbarrow::Components::Enemies
