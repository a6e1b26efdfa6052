/*
 * Picks a new destination for the player's follow-target projectiles on each update. The enemies
 * are copied out of the GridCacheSystem cache into _models, _search is built over that list, and
 * each projectile's nearest hit is written into its DestinationData.
 * ProjectileFollowTargetMoveSystem reads that destination to take its step.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileFollowTargetFindTargetSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileFollowTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectilePlayerTag.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestinationData;
using Components::Generals::DestroyTag;
using Components::Generals::PauseStateTag;
using Components::Projectiles::ProjectileFollowTargetTag;
using Components::Projectiles::ProjectilePlayerTag;
using Engine::Ecs::LocalTransform;

void ProjectileFollowTargetFindTargetSystem::OnCreate() {
    // With no enemy in the world the update does not run, so the projectiles keep the last
    // destination they were given.
    RequireForUpdate<Components::Enemies::EnemyTag>();
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _projectiles = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<ProjectilePlayerTag, ProjectileFollowTargetTag,
                                               LocalTransform, DestinationData>()
                                      .WithDisabled<PauseStateTag>());
}

void ProjectileFollowTargetFindTargetSystem::OnUpdate() {
    // Leaves before the copy and the build, which would be wasted with nothing to aim.
    if (_projectiles.IsEmpty()) {
        return;
    }
    // Emptied even when there is no grid system, so old enemies are never searched; a missing
    // system thus counts as an empty cache.
    _models.clear();
    if (_gridSystemHandle) {
        _gridSystemHandle->GridCache.CopyValuesTo(_models);
    }
    _search.Build(_models);
    _projectiles.ForEach<LocalTransform, DestinationData>([&](Engine::Ecs::Entity entity,
                                                              const LocalTransform& transform,
                                                              DestinationData& destination) {
        if (_models.empty()) {
            // Only the flag is raised here, through the command buffer; the entity is not
            // destroyed inside the walk.
            CommandBuffer().SetComponentEnabled<DestroyTag>(entity, true);
            return;
        }
        _search.FindNearest(transform.Position, destination.Destination);
    });
}

}  // namespace Quillbarrow::Systems::Projectiles
