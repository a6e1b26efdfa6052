#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Concretes/Models/Wave.h"

namespace Quillbarrow::Systems::Enemies {

// Loads a waiting wave into the spawner at its next update. SetData only stores the wave; a second
// call before that update replaces it.
class EnemySpawnerSetDataSystem final : public Engine::Ecs::SystemBase {
public:
    void SetData(Models::Wave wave) {
        _wave = std::move(wave);
        _isDataSet = true;
    }
    [[nodiscard]] bool IsDataSet() const { return _isDataSet; }
    [[nodiscard]] const Models::Wave& WaitingWave() const { return _wave; }

private:
    bool _isDataSet = false;
    Models::Wave _wave;
};

}  // namespace Quillbarrow::Systems::Enemies
