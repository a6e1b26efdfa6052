/*
 * Decides for each explosive projectile whether it goes off this frame and, if so, requests its
 * damage, effect and destruction. OnUpdate walks the enemies around the projectile's cell up to
 * twice: once to look for a contact, and once more, when the explosion is settled, to damage those
 * within the wider blast distance. The two walks are separate because the contact walk stops early
 * and would miss victims. Effect and DestroyTag follow whether or not anyone was hurt.
 */
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileExplosiveDamageSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveTag.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileDamageQuery.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileCellWalk.h"

namespace Quillbarrow::Systems::Projectiles {

using namespace Components::Projectiles;
using Components::Generals::DestroyTag;
using Components::Generals::EntityGridData;
using Components::Generals::TakeDamageBuffer;
using Engine::Ecs::LocalTransform;

void PlayerProjectileExplosiveDamageSystem::OnCreate() {
    // Tied to NodeSpawnData and not to enemies, so that projectiles are still spent when no enemy
    // is left.
    RequireForUpdate<Components::Grids::NodeSpawnData>();
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _projectiles = GetEntityQuery(
        PlayerProjectileDamageQuery<ProjectileExplosiveTag, ProjectileExplosiveData>());
}

void PlayerProjectileExplosiveDamageSystem::OnUpdate() {
    // A null grid system counts as an empty cache instead of ending the update, since the
    // projectiles must still be spent.
    const EnemyCellCache* cache = _gridSystemHandle ? &_gridSystemHandle->GridCache : nullptr;
    _projectiles.ForEach<LocalTransform, ProjectileData, EntityGridData, ProjectileExplosiveData,
                         ProjectileDamageDataBuffer>(
        [&](Engine::Ecs::Entity projectile, const LocalTransform& transform,
            const ProjectileData& data, const EntityGridData& cell,
            const ProjectileExplosiveData& explosive,
            Engine::Ecs::DynamicBuffer<ProjectileDamageDataBuffer> effects) {
            const Engine::Float3 at = transform.Position;
            const bool anyEnemy = cache && !cache->IsEmpty();
            // Either case settles the matter without a contact test, so only a free-flying
            // projectile with enemies cached makes the first walk.
            bool explodes = !anyEnemy || explosive.IsOnlyOneTargetMove;
            if (!explodes) {
                ForEachEnemyAround(*cache, cell.Index, [&](const Grids::EnemyGridData& enemy) {
                    // Overwritten for each enemy, which works only because the walk stops at the
                    // first contact; if it went on, a farther enemy would set this back to false.
                    explodes = Engine::DistanceSquared(at, enemy.Position) < ContactDistanceSquared;
                    return !explodes;
                });
            }
            if (!explodes) {
                return;  // flies on; tested again next frame
            }
            if (anyEnemy) {
                // The whole blast, whatever the walk met first.
                ForEachEnemyAround(*cache, cell.Index, [&](const Grids::EnemyGridData& enemy) {
                    // The square root of 2.5 is about 1.58 units, against about 0.55 for contact.
                    // An enemy 1.2 away (1.44) is hurt by the blast though it could not set it
                    // off.
                    if (Engine::DistanceSquared(at, enemy.Position) < BlastDistanceSquared) {
                        CommandBuffer().AppendToBuffer(enemy.Entity, TakeDamageBuffer{data.Damage});
                    }
                    return true;
                });
            }
            // Placed at the projectile, not at a victim, and added once however many were hit.
            effects.Add(ProjectileDamageDataBuffer{data.ProjectileName, at});
            CommandBuffer().SetComponentEnabled<DestroyTag>(projectile, true);
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
