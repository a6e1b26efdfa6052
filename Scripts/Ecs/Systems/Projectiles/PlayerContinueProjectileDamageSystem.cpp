/*
 * Turns overlap between continuous projectiles and cached enemies into damage and effect requests.
 * For each projectile of the query, OnUpdate walks the enemies around its cell and tests each
 * against a box centred on the projectile. Damage for the enemy is recorded in the command buffer,
 * while the effect is added directly to the projectile's own buffer. The projectile is not spent,
 * so the same enemy is hit again each frame it stays in the box.
 */
#include "Scripts/Ecs/Systems/Projectiles/PlayerContinueProjectileDamageSystem.h"

#include <cmath>

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileContinueTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileDamageQuery.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileCellWalk.h"

namespace Quillbarrow::Systems::Projectiles {

using namespace Components::Projectiles;
using Components::Generals::EntityGridData;
using Components::Generals::TakeDamageBuffer;
using Engine::Ecs::LocalTransform;

void PlayerContinueProjectileDamageSystem::OnCreate() {
    RequireForUpdate<Components::Enemies::EnemyTag>();
    // Looked up once; if this gives null, each update returns early.
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _projectiles = GetEntityQuery(PlayerProjectileDamageQuery<ProjectileContinueTag>());
}

void PlayerContinueProjectileDamageSystem::OnUpdate() {
    if (!_gridSystemHandle || _gridSystemHandle->GridCache.IsEmpty()) {
        return;
    }
    const EnemyCellCache& cache = _gridSystemHandle->GridCache;
    // 1 at 60 frames a second and 2 at 30, where a Damage of 5 takes 10 a frame, half as often.
    const float frameShare = DeltaTime() / ReferenceFrameTime;
    _projectiles.ForEach<LocalTransform, ProjectileData, EntityGridData,
                         ProjectileDamageDataBuffer>(
        [&](Engine::Ecs::Entity, const LocalTransform& transform, const ProjectileData& data,
            const EntityGridData& cell,
            Engine::Ecs::DynamicBuffer<ProjectileDamageDataBuffer> effects) {
            const Engine::Float3 at = transform.Position;
            const float damage = data.Damage * frameShare;
            ForEachEnemyAround(cache, cell.Index, [&](const Grids::EnemyGridData& enemy) {
                // Both limits are strict and z plays no part: an enemy 1.4 to the side and 0.1
                // above is hit, one 0.3 above is not.
                if (std::fabs(enemy.Position.x - at.x) < BandHalfWidth &&
                    std::fabs(enemy.Position.y - at.y) < BandHalfHeight) {
                    CommandBuffer().AppendToBuffer(enemy.Entity, TakeDamageBuffer{damage});
                    effects.Add(ProjectileDamageDataBuffer{data.ProjectileName, enemy.Position});
                }
                // Carries the walk on past a hit, so one projectile can damage several enemies in
                // a frame.
                return true;
            });
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
