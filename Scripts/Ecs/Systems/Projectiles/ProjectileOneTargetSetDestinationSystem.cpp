/*
 * Chooses the destination of the player's projectiles that still have DestinationEnableTag
 * enabled. It copies the cached enemies into _models, builds _search over them and writes the
 * nearest position into DestinationData. Disabling the tag then takes the projectile out of this
 * query and lets ProjectileOneTargetMoveSystem move it.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileOneTargetSetDestinationSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestinationEnableTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectilePlayerTag.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestinationData;
using Components::Generals::DestinationEnableTag;
using Components::Generals::PauseStateTag;
using Components::Projectiles::ProjectilePlayerTag;
using Engine::Ecs::LocalTransform;

void ProjectileOneTargetSetDestinationSystem::OnCreate() {
    // While no enemy exists the update is skipped and the waiting projectiles stay as they are.
    RequireForUpdate<Components::Enemies::EnemyTag>();
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<DestinationEnableTag, ProjectilePlayerTag, LocalTransform, DestinationData>()
            .WithDisabled<PauseStateTag>());
}

void ProjectileOneTargetSetDestinationSystem::OnUpdate() {
    if (_projectiles.IsEmpty()) {
        return;
    }
    _models.clear();
    if (_gridSystemHandle) {
        _gridSystemHandle->GridCache.CopyValuesTo(_models);
    }
    // Also the way out when there is no grid system, since the list was emptied above.
    if (_models.empty()) {
        return;
    }
    _search.Build(_models);
    _projectiles.ForEach<LocalTransform, DestinationData>([&](Engine::Ecs::Entity entity,
                                                              const LocalTransform& transform,
                                                              DestinationData& destination) {
        // The wait ends only if the search found an enemy; otherwise the tag stays enabled, and
        // the projectile is not sent off to an unset destination.
        if (_search.FindNearest(transform.Position, destination.Destination)) {
            CommandBuffer().SetComponentEnabled<DestinationEnableTag>(entity, false);
        }
    });
}

}  // namespace Quillbarrow::Systems::Projectiles
