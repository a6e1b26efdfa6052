#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

#include <algorithm>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"

namespace Quillbarrow::Systems::Grids {

using Components::Enemies::EnemyTag;
using Components::Generals::EntityGridData;
using Components::Grids::NodeSpawnData;
using Engine::Int2;
using Engine::Ecs::LocalTransform;

void GridCacheSystem::OnCreate() {
    RequireForUpdate<NodeSpawnData>();
    _enemies = GetEntityQuery(
        Engine::Ecs::QueryDesc().WithAll<EnemyTag, LocalTransform, EntityGridData>());
    _grid = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<NodeSpawnData>());
}

void GridCacheSystem::OnUpdate() {
    const NodeSpawnData* grid = _grid.TryGetSingleton<NodeSpawnData>();
    if (!grid) {
        return;
    }
    const NodeSpawnData cells = *grid;
    // Where enemies walk and spawn: the board and a board's size around it.
    const int margin = std::max({cells.Width, cells.Height, 1});
    const Int2 fieldLow{-margin, -margin};
    const Int2 fieldHigh{cells.Width - 1 + margin, cells.Height - 1 + margin};
    GridCache.Rebuild(_enemies.CalculateEntityCount(), fieldLow, fieldHigh,
                      [&](EnemyGridData* values, Int2* keys) {
                          std::size_t i = 0;
                          _enemies.ForEach<LocalTransform, EntityGridData>(
                              [&](Engine::Ecs::Entity entity, const LocalTransform& transform,
                                  EntityGridData& cell) {
                                  // From a register: reading the index back from the
                                  // component would wait on its two halves' stores.
                                  const Int2 index = CellIndexOf(transform.Position, cells);
                                  cell.Index = index;
                                  keys[i] = index;
                                  values[i] = EnemyGridData{entity, transform.Position};
                                  ++i;
                              });
                      });
}

}  // namespace Quillbarrow::Systems::Grids
