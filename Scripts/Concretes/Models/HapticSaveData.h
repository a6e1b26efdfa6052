/*
 * A single saved on/off flag that starts as off.
 */
#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

struct HapticSaveData {
    bool IsOn = false;
};
QB_RECORD(HapticSaveData, IsOn)

}  // namespace Quillbarrow::Models
