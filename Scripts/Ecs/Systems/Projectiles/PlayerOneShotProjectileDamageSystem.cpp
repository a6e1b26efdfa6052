/*
 * Spends a one-shot projectile on a single enemy. OnUpdate walks the cached enemies around each
 * projectile's cell until one is within contact distance, then requests three things: damage for
 * the enemy, the projectile's DestroyTag and a hit effect at the enemy's position. The first two
 * are recorded in the command buffer; the effect goes directly into the projectile's buffer. A
 * projectile that touches nothing is left as it is and tested again at the next update.
 */
#include "Scripts/Ecs/Systems/Projectiles/PlayerOneShotProjectileDamageSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileOneShotTag.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileDamageQuery.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileCellWalk.h"

namespace Quillbarrow::Systems::Projectiles {

using namespace Components::Projectiles;
using Components::Generals::DestroyTag;
using Components::Generals::EntityGridData;
using Components::Generals::TakeDamageBuffer;
using Engine::Ecs::LocalTransform;

void PlayerOneShotProjectileDamageSystem::OnCreate() {
    RequireForUpdate<Components::Enemies::EnemyTag>();
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _projectiles = GetEntityQuery(PlayerProjectileDamageQuery<ProjectileOneShotTag>());
}

void PlayerOneShotProjectileDamageSystem::OnUpdate() {
    if (!_gridSystemHandle || _gridSystemHandle->GridCache.IsEmpty()) {
        return;
    }
    const EnemyCellCache& cache = _gridSystemHandle->GridCache;
    _projectiles
        .ForEach<LocalTransform, ProjectileData, EntityGridData, ProjectileDamageDataBuffer>(
            [&](Engine::Ecs::Entity projectile, const LocalTransform& transform,
                const ProjectileData& data, const EntityGridData& cell,
                Engine::Ecs::DynamicBuffer<ProjectileDamageDataBuffer> effects) {
                ForEachEnemyAround(cache, cell.Index, [&](const Grids::EnemyGridData& enemy) {
                    // Compares squares over x, y and z, so contact reaches about 0.55 units: an
                    // enemy 0.5 away (0.25) is hit, one 0.6 away (0.36) is not. The negated form
                    // also passes over an enemy whose distance is NaN.
                    if (!(Engine::DistanceSquared(transform.Position, enemy.Position) <
                          ContactDistanceSquared)) {
                        return true;
                    }
                    CommandBuffer().AppendToBuffer(enemy.Entity, TakeDamageBuffer{data.Damage});
                    // Only switches the flag on; the tag itself is not added here.
                    CommandBuffer().SetComponentEnabled<DestroyTag>(projectile, true);
                    effects.Add(ProjectileDamageDataBuffer{data.ProjectileName, enemy.Position});
                    // Ends the walk, so further enemies in reach take no damage. The one hit is
                    // the first met, which need not be the nearest.
                    return false;
                });
            });
}

}  // namespace Quillbarrow::Systems::Projectiles
