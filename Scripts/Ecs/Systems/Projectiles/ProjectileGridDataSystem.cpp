/*
 * Stores in each projectile's EntityGridData the index of the cell its position falls in. The
 * grid's layout comes from the NodeSpawnData singleton, and the formula is
 * GridCacheSystem::CellIndexOf, so projectile and enemy cells can be compared directly.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileGridDataSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::EntityGridData;
using Components::Grids::NodeSpawnData;
using Components::Projectiles::ProjectileTag;
using Engine::Ecs::LocalTransform;

void ProjectileGridDataSystem::OnCreate() {
    RequireForUpdate<NodeSpawnData>();
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc().WithAll<ProjectileTag, LocalTransform, EntityGridData>());
    _grid = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<NodeSpawnData>());
}

void ProjectileGridDataSystem::OnUpdate() {
    const NodeSpawnData* grid = _grid.TryGetSingleton<NodeSpawnData>();
    // Without a single grid to read, the cell indices keep their previous values.
    if (!grid) {
        return;
    }
    // A local copy, so the walk does not depend on a pointer into component storage.
    const NodeSpawnData cells = *grid;
    _projectiles.ForEach<LocalTransform, EntityGridData>(
        [&](Engine::Ecs::Entity, const LocalTransform& transform, EntityGridData& cell) {
            cell.Index = Grids::GridCacheSystem::CellIndexOf(transform.Position, cells);
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
