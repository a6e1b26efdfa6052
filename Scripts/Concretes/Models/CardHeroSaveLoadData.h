#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

// One hero card of the menu: its id and whether it is the chosen one.
struct CardHeroSaveLoadData {
    int Id = 0;
    bool IsSelected = false;
};
QB_RECORD(CardHeroSaveLoadData, Id, IsSelected)

}  // namespace Quillbarrow::Models
