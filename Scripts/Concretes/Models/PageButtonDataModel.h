/*
 * Saves a page button's two flags as one record, both false by default.
 */
#pragma once

#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Models {

struct PageButtonDataModel {
    bool IsLock = false;
    bool CanClicked = false;
};
QB_RECORD(PageButtonDataModel, IsLock, CanClicked)

}  // namespace Quillbarrow::Models
