#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

// A tutorial's saved done flag.
struct TutorialDataModel {
    bool IsDone = false;
};
QB_RECORD(TutorialDataModel, IsDone)

}  // namespace Quillbarrow::Models
