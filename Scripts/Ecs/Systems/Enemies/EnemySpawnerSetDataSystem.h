#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Concretes/Models/Wave.h"

namespace Quillbarrow::Systems::Enemies {

// Loads a waiting wave into the spawner at its next update: the enemy list, the counters, and a
// generator made from the next stored seed. SetData only stores the wave; a second call before
// that update replaces it. A wave waits while there is no single spawner.
class EnemySpawnerSetDataSystem final : public Engine::Ecs::SystemBase {
public:
    // The release interval once the wave's target number of enemies is alive.
    static constexpr float MaxTimeWithoutTarget = 4.0f;

    void SetData(Models::Wave wave) {
        _wave = std::move(wave);
        _isDataSet = true;
    }
    [[nodiscard]] bool IsDataSet() const { return _isDataSet; }
    [[nodiscard]] const Models::Wave& WaitingWave() const { return _wave; }

    // The number of enemies a wave really spawns: its MaxCount within [0, its list's length].
    [[nodiscard]] static int SpawnableCount(const Models::Wave& wave);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isDataSet = false;
    Models::Wave _wave;
    Engine::Ecs::EntityQuery _spawner;
};

}  // namespace Quillbarrow::Systems::Enemies
