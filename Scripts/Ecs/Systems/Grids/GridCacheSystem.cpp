#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"

namespace Quillbarrow::Systems::Grids {

using Components::Enemies::EnemyTag;
using Components::Generals::EntityGridData;
using Components::Grids::NodeSpawnData;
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
    GridCache.Clear();
    // Two passes: the cells first, free of the map, so the divisions of many enemies overlap.
    _enemies.ForEach<LocalTransform, EntityGridData>(
        [&](Engine::Ecs::Entity, const LocalTransform& transform, EntityGridData& cell) {
            cell.Index = CellIndexOf(transform.Position, cells);
        });
    _enemies.ForEach<LocalTransform, EntityGridData>([&](Engine::Ecs::Entity entity,
                                                         const LocalTransform& transform,
                                                         const EntityGridData& cell) {
        GridCache.Add(cell.Index, EnemyGridData{entity, transform.Position});
    });
}

}  // namespace Quillbarrow::Systems::Grids
