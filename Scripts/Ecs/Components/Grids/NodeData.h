#pragma once

#include "Engine/Math/Int2.h"

namespace Quillbarrow::Components::Grids {

// A board cell's column and row, and the cell size.
struct NodeData {
    Engine::Int2 Index{};
    float CellSize = 0.0f;
};

}  // namespace Quillbarrow::Components::Grids
