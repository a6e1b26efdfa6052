/*
 * Moves forward projectiles by adding speed times frame time to their y coordinate. They need no
 * destination or target: x and z stay as they were spawned, and nothing here stops them or ends
 * their flight.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileForwardMoveSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveForwardTag.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Components::Projectiles::ProjectileData;
using Components::Projectiles::ProjectileMoveForwardTag;
using Engine::Ecs::LocalTransform;

void ProjectileForwardMoveSystem::OnCreate() {
    // A projectile moves only with PlayStateTag matched and PauseStateTag disabled, so a paused
    // one keeps its position.
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<ProjectileMoveForwardTag, ProjectileData, LocalTransform, PlayStateTag>()
            .WithDisabled<PauseStateTag>());
}

void ProjectileForwardMoveSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _projectiles.ForEach<ProjectileData, LocalTransform>(
        [&](Engine::Ecs::Entity, const ProjectileData& data, LocalTransform& transform) {
            // Speed 8 over a frame of 0.25 seconds raises y by 2.
            transform.Position.y = transform.Position.y + deltaTime * data.MoveSpeed;
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
