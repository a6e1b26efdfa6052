/*
 * Turns the spawn requests buffered on spawner entities into projectiles. For each request Spawn
 * copies the spawner's template and adds the components every projectile has, then AddMovement and
 * AddAttack add those that decide how it flies and how it hits. The tags chosen here are what the
 * projectile systems query for, so they settle which systems handle the projectile. All of this
 * goes through the command buffer, in an order that matters where a tag is added and then
 * disabled.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileSpawnSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestinationEnableTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileCleanupTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileContinueTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnableDamageTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnemyTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileFollowTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveBumerangTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveDirectTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveForwardTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveOneTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileOneShotTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectilePlayerTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnEntityData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"

namespace Quillbarrow::Systems::Projectiles {

using namespace Components::Projectiles;
using Components::Generals::DestinationData;
using Components::Generals::DestinationEnableTag;
using Components::Generals::DestroyTag;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Engine::Ecs::Entity;

void ProjectileSpawnSystem::OnCreate() {
    // A paused spawner is passed over with its requests uncleared, so they are spawned once it
    // plays again.
    _spawners = GetEntityQuery(Engine::Ecs::QueryDesc()
                                   .WithAll<ProjectileSpawnTag, ProjectileSpawnEntityData,
                                            ProjectileSpawnDataBuffer, PlayStateTag>()
                                   .WithDisabled<PauseStateTag>());
}

void ProjectileSpawnSystem::OnUpdate() {
    _spawners.ForEach<ProjectileSpawnEntityData, ProjectileSpawnDataBuffer>(
        [&](Entity, const ProjectileSpawnEntityData& spawner,
            Engine::Ecs::DynamicBuffer<ProjectileSpawnDataBuffer> requests) {
            for (const ProjectileSpawnDataBuffer& request : requests) {
                Spawn(spawner.Entity, request);
            }
            // Cleared after the loop, or the same requests would spawn again on the next update.
            requests.Clear();
        });
}

void ProjectileSpawnSystem::Spawn(Entity projectileTemplate,
                                  const ProjectileSpawnDataBuffer& request) {
    auto& commands = CommandBuffer();
    // The returned entity is the handle that the commands below use to address the new copy.
    const Entity projectile = commands.Instantiate(projectileTemplate);
    commands.AddComponent(projectile,
                          Engine::Ecs::LocalTransform::FromPosition(request.SpawnPosition));
    commands.AddComponent(projectile, ProjectileData{request.Damage, request.MoveSpeed,
                                                     request.Target, request.ProjectileName});
    // Damage starts out enabled; AddMovement disables it for the kinds that must arrive first.
    commands.AddComponent<ProjectileEnableDamageTag>(projectile);
    commands.AddComponent<DestroyTag>(projectile);
    // An enabled DestroyTag marks a projectile as spent, so it is added switched off. Other
    // systems can then end the projectile by enabling it, without adding a component.
    commands.SetComponentEnabled<DestroyTag>(projectile, false);
    // This tag is what ProjectileCleanUpSystem looks for once the projectile has lost its
    // LocalTransform.
    commands.AddComponent<ProjectileCleanupTag>(projectile);
    if (request.IsOwnerPlayer) {
        commands.AddComponent<ProjectilePlayerTag>(projectile);
    } else {
        commands.AddComponent<ProjectileEnemyTag>(projectile);
    }
    // Has to come after ProjectileEnableDamageTag is added, because it may disable that tag.
    AddMovement(projectile, request);
    AddAttack(projectile, request);
}

// Gives the projectile at most one kind of movement. The flags are tested in a fixed order and the
// first one set wins: a request with both IsFollowTarget and IsMoveForward only follows. With no
// flag set, no movement tag is added and damage stays enabled.
void ProjectileSpawnSystem::AddMovement(Entity projectile,
                                        const ProjectileSpawnDataBuffer& request) {
    auto& commands = CommandBuffer();
    if (request.IsFollowTarget) {
        commands.AddComponent<ProjectileFollowTargetTag>(projectile);
        commands.AddComponent(projectile, DestinationData{});
        // Damage waits for the arrival.
        commands.SetComponentEnabled<ProjectileEnableDamageTag>(projectile, false);
    } else if (request.IsMoveDirect) {
        commands.AddComponent<ProjectileMoveDirectTag>(projectile);
        // The zero matters: ProjectileDirectMoveSystem reads it as a direction not yet set and
        // aims on its first update.
        commands.AddComponent(projectile, DestinationData{});
    } else if (request.IsMoveBumerang) {
        commands.AddComponent<ProjectileMoveBumerangTag>(projectile);
    } else if (request.IsMoveForward) {
        commands.AddComponent<ProjectileMoveForwardTag>(projectile);
    } else if (request.IsOnlyOneTarget) {
        commands.AddComponent<ProjectileMoveOneTargetTag>(projectile);
        commands.AddComponent(projectile, DestinationData{});
        // Left enabled, this tag means the destination is still to be chosen;
        // ProjectileOneTargetMoveSystem ignores the projectile until it is disabled.
        commands.AddComponent<DestinationEnableTag>(projectile);
        // As with following, ProjectileOneTargetMoveSystem enables damage when the destination is
        // reached.
        commands.SetComponentEnabled<ProjectileEnableDamageTag>(projectile, false);
    }
}

// Adds at most one kind of attack, again by the first flag set: one-shot before explosive,
// explosive before continuing. A request with IsOneShot and IsExplosive gets no explosive data,
// and one with none of the three flags gets no attack tag.
void ProjectileSpawnSystem::AddAttack(Entity projectile, const ProjectileSpawnDataBuffer& request) {
    auto& commands = CommandBuffer();
    if (request.IsOneShot) {
        commands.AddComponent<ProjectileOneShotTag>(projectile);
    } else if (request.IsExplosive) {
        commands.AddComponent<ProjectileExplosiveTag>(projectile);
        // The flag is passed on as requested, whatever movement was chosen. With IsFollowTarget
        // and IsOnlyOneTarget both set, the projectile follows, yet its explosive data still holds
        // true.
        commands.AddComponent(projectile, ProjectileExplosiveData{request.IsOnlyOneTarget});
    } else if (request.IsContinueToAttack) {
        commands.AddComponent<ProjectileContinueTag>(projectile);
    }
}

}  // namespace Quillbarrow::Systems::Projectiles
