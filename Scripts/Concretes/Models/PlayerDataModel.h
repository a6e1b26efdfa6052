#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

// The saved wallet: menu coins and gems.
struct PlayerDataModel {
    int MenuCoin = 0;
    int Gem = 0;
};
QB_RECORD(PlayerDataModel, MenuCoin, Gem)

// A wallet never holds a negative balance.
[[nodiscard]] inline bool IsValidRecord(const PlayerDataModel& record) {
    return record.MenuCoin >= 0 && record.Gem >= 0;
}

}  // namespace Quillbarrow::Models
