/*
 * Collects the enemies' positions, turns them into cell indices in one batch, and stores the
 * result twice: in the shared cache by cell, and on each enemy as its own index.
 */
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

#include <algorithm>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Systems/Grids/CellIndices.h"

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
    // Without a grid there is no cell formula, so the cache keeps what it last held.
    const NodeSpawnData* grid = _grid.TryGetSingleton<NodeSpawnData>();
    if (!grid) {
        return;
    }
    const NodeSpawnData cells = *grid;
    // Where enemies walk and spawn: the board and a board's size around it.
    const int margin = std::max({cells.Width, cells.Height, 1});
    const Int2 fieldLow{-margin, -margin};
    const Int2 fieldHigh{cells.Width - 1 + margin, cells.Height - 1 + margin};
    const std::size_t count = _enemies.CalculateEntityCount();
    // The enemies first, then all their cells at once (four divisions at a time), then each
    // enemy's own cell.
    GridCache.Rebuild(count, fieldLow, fieldHigh, [&](EnemyGridData* values, Int2* keys) {
        std::size_t i = 0;
        _enemies.ForEach<LocalTransform>(
            [&](Engine::Ecs::Entity entity, const LocalTransform& transform) {
                values[i++] = EnemyGridData{entity, transform.Position};
            });
        CellIndicesOf(values, count, cells, keys);
        // The second pass matches enemies to keys by position alone, so both loops must visit the
        // same entities in the same order. Nothing between them may add, remove or move entities
        // in this query.
        i = 0;
        _enemies.ForEach<EntityGridData>(
            [&](Engine::Ecs::Entity, EntityGridData& cell) { cell.Index = keys[i++]; });
    });
}

}  // namespace Quillbarrow::Systems::Grids
