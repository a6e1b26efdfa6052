/*
 * Moves direct projectiles along a direction that is worked out once and then stored.
 * DestinationData serves here as that direction, not as a point: while it is close to zero it is
 * filled from the projectile's position and ProjectileData.Target, and afterwards it is only read.
 * Later changes of the target therefore do not bend the flight.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileDirectMoveSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveDirectTag.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileAiming.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestinationData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Components::Projectiles::ProjectileData;
using Components::Projectiles::ProjectileMoveDirectTag;
using Engine::Ecs::LocalTransform;

namespace {
// A stored direction shorter than this is taken as not yet set; a unit vector is far above it.
constexpr float UnsetDirectionSquared = 0.1f;
}  // namespace

void ProjectileDirectMoveSystem::OnCreate() {
    _projectiles = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<ProjectileMoveDirectTag, ProjectileData,
                                               LocalTransform, DestinationData, PlayStateTag>()
                                      .WithDisabled<PauseStateTag>());
}

void ProjectileDirectMoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _projectiles.ForEach<ProjectileData, LocalTransform, DestinationData>(
        [&](Engine::Ecs::Entity, const ProjectileData& data, LocalTransform& transform,
            DestinationData& direction) {
            // The spawn leaves a zero vector, and 0 < 0.1 triggers the aiming. A unit vector has
            // squared length 1, so the test fails from then on.
            if (Engine::LengthSquared(direction.Destination) < UnsetDirectionSquared) {
                // Aimed at its own position it has no direction yet, and waits in place.
                direction.Destination = DirectionTo(transform.Position, data.Target);
            }
            // With a unit direction, MoveSpeed is in units per second: speed 10 over 0.02 seconds
            // moves 0.2 units.
            transform.Position += direction.Destination * (deltaTime * data.MoveSpeed);
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
