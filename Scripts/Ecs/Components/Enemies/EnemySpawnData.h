#pragma once

namespace Quillbarrow::Components::Enemies {

// The running wave on the spawner: enemies released, wave size, time since the last release,
// the two release intervals and the live-enemy threshold that picks one of them.
struct EnemySpawnData {
    int CurrentCount = 0;
    int MaxCount = 0;
    float CurrentTime = 0.0f;
    float MaxTimeWithTarget = 0.0f;
    float MaxTimeWithoutTarget = 0.0f;
    int TargetEnemyCount = 0;
};

}  // namespace Quillbarrow::Components::Enemies
