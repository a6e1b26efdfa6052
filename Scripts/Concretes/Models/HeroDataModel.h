/*
 * Saves one soldier type as a record and checks it when read.
 */
#pragma once

#include "Engine/Storage/RecordField.h"
#include "Scripts/Concretes/Enums/SoldierType.h"

namespace Quillbarrow::Models {

// The chosen hero's card kind.
struct HeroDataModel {
    Enums::SoldierType SoldierType = Enums::SoldierType::None;
};
QB_RECORD(HeroDataModel, SoldierType)

[[nodiscard]] inline bool IsValidRecord(const HeroDataModel& record) {
    // A stored value whose enum name comes back empty is rejected.
    return !Enums::ToString(record.SoldierType).empty();
}

}  // namespace Quillbarrow::Models
