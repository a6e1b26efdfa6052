#pragma once

#include "Engine/Math/Float3.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Models {

// One cell of a level's board layout.
struct NodeDataModel {
    bool IsDisabled = false;
    Engine::Int2 Index{};       // column, row
    Engine::Float3 Position{};  // world position of the cell
};

}  // namespace Quillbarrow::Models
