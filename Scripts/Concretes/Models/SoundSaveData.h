/*
 * Holds a single saved on/off flag, off until set.
 */
#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

struct SoundSaveData {
    bool IsOn = false;
};
QB_RECORD(SoundSaveData, IsOn)

}  // namespace Quillbarrow::Models
