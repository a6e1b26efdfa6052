/*
 * Carries the player's attack events from the event bus to the projectile spawner's buffer. The
 * bus calls the handler, which checks and queues an event; OnUpdate later takes the oldest, picks
 * its target and adds the spawn request. The handler is bound only between OnStartRunning and
 * OnStopRunning, so events raised outside that span are not queued. Stopping does not empty the
 * queue: what is left waits for the next run.
 */
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileSetDataSystem.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Enemies::EnemyTag;
using Components::Projectiles::ProjectileSpawnDataBuffer;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerTriggerAttackEvent;

namespace {
bool IsFinite(Engine::Float3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Copies field by field because some names differ, such as IsOneTarget and IsOnlyOneTarget. Only
// the target and the owner flag do not come from the command, so a new event field reaches the
// spawner only if it is added here.
ProjectileSpawnDataBuffer RequestFrom(const PlayerTriggerAttackEvent& command,
                                      Engine::Float3 target) {
    ProjectileSpawnDataBuffer request;
    request.SpawnPosition = command.SpawnPosition;
    request.Target = target;
    request.MoveSpeed = command.MoveSpeed;
    request.Damage = command.Damage;
    request.IsOwnerPlayer = true;
    request.IsFollowTarget = command.IsFollowTarget;
    request.IsMoveDirect = command.IsMoveDirect;
    request.IsMoveForward = command.IsMoveForward;
    request.IsMoveBumerang = command.IsMoveBumerang;
    request.IsOnlyOneTarget = command.IsOneTarget;
    request.IsContinueToAttack = command.IsContinueToAttack;
    request.IsExplosive = command.IsExplosive;
    request.IsOneShot = command.IsOneShot;
    request.ProjectileName = command.ProjectileName;
    return request;
}
}  // namespace

void PlayerProjectileSetDataSystem::HandleOnPlayerTriggerBinding(
    PlayerTriggerAttackEvent attackEvent) {
    if (!std::isfinite(attackEvent.Damage) || !std::isfinite(attackEvent.MoveSpeed) ||
        !IsFinite(attackEvent.SpawnPosition)) {
        Engine::Log::Warning(
            "PlayerTriggerAttackEvent dropped: its damage, speed or spawn position is not a "
            "finite number.");
        return;
    }
    _commands.push_back(attackEvent);
}

void PlayerProjectileSetDataSystem::OnCreate() {
    RequireForUpdate<EnemyTag, ProjectileSpawnDataBuffer>();
    _gridSystemHandle = GetWorld().GetExistingSystem<Grids::GridCacheSystem>();
    _spawner = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<ProjectileSpawnDataBuffer>());
}

void PlayerProjectileSetDataSystem::OnStartRunning() {
    // OnStopRunning undoes these two calls with the same method and object; keep the two methods
    // matched, so that each start begins unbound.
    _playerTriggerBinding.Add<&PlayerProjectileSetDataSystem::HandleOnPlayerTriggerBinding>(*this);
    EventBus<PlayerTriggerAttackEvent>::Register(_playerTriggerBinding);
}

void PlayerProjectileSetDataSystem::OnStopRunning() {
    _playerTriggerBinding.Remove<&PlayerProjectileSetDataSystem::HandleOnPlayerTriggerBinding>(
        *this);
    EventBus<PlayerTriggerAttackEvent>::Deregister(_playerTriggerBinding);
}

void PlayerProjectileSetDataSystem::OnUpdate() {
    if (_commands.empty()) {
        return;
    }
    Engine::Ecs::Entity spawner;
    if (!_spawner.TryGetSingletonEntity(spawner)) {
        return;  // the command waits for a single spawner
    }
    // Copied before pop_front, which destroys the front element. As one leaves per update, three
    // events queued together spawn over three updates.
    const PlayerTriggerAttackEvent command = _commands.front();
    _commands.pop_front();
    // The target is chosen now and not when the event was queued, so a command that waited aims at
    // the enemies as currently cached.
    const Engine::Float3 target = NearestEnemyTo(command.SpawnPosition);
    Entities().GetBuffer<ProjectileSpawnDataBuffer>(spawner).Add(RequestFrom(command, target));
}

Engine::Float3 PlayerProjectileSetDataSystem::NearestEnemyTo(Engine::Float3 spawnPosition) {
    // Clearing a vector keeps its capacity, so this member can be refilled on later calls without
    // allocating each time.
    _models.clear();
    if (_gridSystemHandle) {
        _gridSystemHandle->GridCache.CopyValuesTo(_models);
    }
    Engine::Float3 best = DefaultTarget;
    // The default point competes as a candidate, so it also stays the target when no enemy is
    // strictly nearer than it. From a spawn at the origin its squared distance is 10000, so an
    // enemy must be less than 100 units away to be chosen.
    float bestDistance = Engine::DistanceSquared(best, spawnPosition);
    for (const Grids::EnemyGridData& model : _models) {
        const float distance = Engine::DistanceSquared(model.Position, spawnPosition);
        // A NaN distance compares false, so such an enemy is passed over; of equally near enemies
        // the first copied stays.
        if (distance < bestDistance) {
            best = model.Position;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Quillbarrow::Systems::Projectiles
