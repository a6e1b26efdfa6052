#pragma once

#include <vector>

#include "Engine/Math/Int2.h"

namespace Quillbarrow::Models {

// One authored step of a battle tutorial: the first flag set, in the builder's order, picks it.
struct WaveInfoModel {
    bool IsCardMove = false;
    std::vector<Engine::Int2> GridIndexs;  // the chain to draw: board cells (column, row)
    bool IsWarriorButtonClick = false;
    bool IsArcherButtonClick = false;
    bool IsWizardButtonClick = false;
    bool IsMoreManaButtonClick = false;
    bool IsRefreshManaButtonClick = false;
    bool IsBuffButtonClick = false;
    bool IsExtraNodeClick = false;
    bool IsFightButtonClick = false;
};

}  // namespace Quillbarrow::Models
