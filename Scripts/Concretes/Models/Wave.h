#pragma once

#include <memory>
#include <vector>

#include "Scripts/Concretes/Models/EnemyTypeModel.h"

namespace Quillbarrow::Models {

// One wave of a level. A copy shares the asset's enemy list, which is never changed after load.
struct Wave {
    int MaxCount = 0;  // enemies the wave spawns
    float MaxTimeWithTarget =
        0.0f;                  // seconds between spawns while fewer than TargetEnemyCount live
    int TargetEnemyCount = 0;  // that threshold
    std::shared_ptr<const std::vector<EnemyTypeModel>> EnemyTypeModels;  // one per enemy, in order

    [[nodiscard]] int EnemyTypeCount() const {
        return EnemyTypeModels ? static_cast<int>(EnemyTypeModels->size()) : 0;
    }
};

}  // namespace Quillbarrow::Models
