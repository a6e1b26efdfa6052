#pragma once

#include <cstddef>

#include "Engine/Math/Int2.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"

namespace Quillbarrow::Systems::Grids {

// The cell of each value's position, four at a time: cells[i] is exactly
// GridCacheSystem::CellIndexOf(values[i].Position, grid), far-off and NaN positions included.
void CellIndicesOf(const EnemyGridData* values, std::size_t count,
                   const Components::Grids::NodeSpawnData& grid, Engine::Int2* cells);

}  // namespace Quillbarrow::Systems::Grids
