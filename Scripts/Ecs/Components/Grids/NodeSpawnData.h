#pragma once

#include "Engine/Ecs/Entity.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Components::Grids {

// The grid: cell template, columns, rows, cell size and the centre of cell (0, 0). The one
// entity that carries it is the grid singleton.
struct NodeSpawnData {
    Engine::Ecs::Entity EntityNode{};
    int Width = 0;
    int Height = 0;
    float CellSize = 0.0f;
    Engine::Float3 StartPosition{};
};

}  // namespace Quillbarrow::Components::Grids
