/*
 * Moves follow-target projectiles one step towards their DestinationData and enables
 * ProjectileEnableDamageTag when the step ends close enough. The spawn adds that tag disabled, so
 * damage waits for this system. The destination itself is only read here;
 * ProjectileFollowTargetFindTargetSystem refreshes it for the player's projectiles.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileFollowTargetMoveSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnableDamageTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileFollowTargetTag.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileAiming.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestinationData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Components::Projectiles::ProjectileData;
using Components::Projectiles::ProjectileEnableDamageTag;
using Components::Projectiles::ProjectileFollowTargetTag;
using Engine::Ecs::LocalTransform;

namespace {
// Squared, to spare a square root: the reach is 0.5 units, and exactly 0.5 is still outside.
constexpr float ArrivalDistanceSquared = 0.25f;
}  // namespace

void ProjectileFollowTargetMoveSystem::OnCreate() {
    _projectiles = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<ProjectileFollowTargetTag, ProjectileData,
                                               DestinationData, LocalTransform, PlayStateTag>()
                                      .WithDisabled<PauseStateTag>());
}

void ProjectileFollowTargetMoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _projectiles.ForEach<ProjectileData, DestinationData, LocalTransform>(
        [&](Engine::Ecs::Entity entity, const ProjectileData& data,
            const DestinationData& destination, LocalTransform& transform) {
            // The position is changed in place and the reach is tested after the step. From 0.8
            // units away a step of 0.4 leaves 0.4, and 0.16 < 0.25 counts as arrived; a step of
            // 1.6 ends 0.8 beyond, and 0.64 does not.
            if (StepTowards(transform.Position, destination.Destination, deltaTime * data.MoveSpeed,
                            ArrivalDistanceSquared)) {
                // Nothing here disables the tag again, so a projectile whose target moves off
                // keeps it enabled.
                CommandBuffer().SetComponentEnabled<ProjectileEnableDamageTag>(entity, true);
            }
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
