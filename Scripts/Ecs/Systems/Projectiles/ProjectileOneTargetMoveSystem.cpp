/*
 * Moves one-target projectiles towards a destination that was fixed earlier and enables their
 * damage on arrival. ProjectileOneTargetSetDestinationSystem fills DestinationData and then
 * disables DestinationEnableTag, and that disabling is what lets a projectile into the query here.
 * Because the destination is a point and not an enemy, the projectile flies to it even if the
 * enemy has moved on.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileOneTargetMoveSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestinationEnableTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnableDamageTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveOneTargetTag.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileAiming.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestinationData;
using Components::Generals::DestinationEnableTag;
using Components::Generals::PauseStateTag;
using Components::Projectiles::ProjectileData;
using Components::Projectiles::ProjectileEnableDamageTag;
using Components::Projectiles::ProjectileMoveOneTargetTag;
using Engine::Ecs::LocalTransform;

namespace {
// Squared as well: the reach is about 0.71 units, wider than the 0.5 units of the follow-target
// mover.
constexpr float ArrivalDistanceSquared = 0.5f;
}  // namespace

void ProjectileOneTargetMoveSystem::OnCreate() {
    // Until its destination is set, the destination is only the zero it was made with, the
    // world's origin; flying there (and exploding there) would be a shot at nothing.
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<ProjectileMoveOneTargetTag, DestinationData, ProjectileData, LocalTransform>()
            .WithDisabled<PauseStateTag>()
            .WithAbsentOrDisabled<DestinationEnableTag>());
}

void ProjectileOneTargetMoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _projectiles.ForEach<DestinationData, ProjectileData, LocalTransform>(
        [&](Engine::Ecs::Entity entity, const DestinationData& destination,
            const ProjectileData& data, LocalTransform& transform) {
            // A projectile 1 unit away that steps 0.4 has 0.6 left, and 0.36 < 0.5 counts as
            // arrived. With a step of 0.2 it has 0.8 left, and 0.64 does not.
            if (StepTowards(transform.Position, destination.Destination, deltaTime * data.MoveSpeed,
                            ArrivalDistanceSquared)) {
                // The projectile is not stopped on arrival; while it stays in the query it goes on
                // stepping about the destination.
                CommandBuffer().SetComponentEnabled<ProjectileEnableDamageTag>(entity, true);
            }
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
