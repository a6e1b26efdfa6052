/*
 * Registers the forty game systems in a world and states, system by system, which group each runs
 * in and what it must precede or follow. Run order comes from these constraints, not from the
 * sequence of AddSystem calls, so the helpers only split the list by topic. The main path through
 * a frame is: stored state and caches in the initialization group, then projectile and enemy
 * movement, the transform group, damage sources, TakeDamageSystem, and finally destruction and
 * clean-up in the presentation group. CreateDefaultWorld fills the world first and starts it last.
 */
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Ecs/InitializationSystemGroup.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Engine/Ecs/SimulationSystemGroup.h"
#include "Engine/Ecs/TransformSystemGroup.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Systems/Enemies/EnemyCheckDestroyAllSystem.h"
#include "Scripts/Ecs/Systems/Enemies/EnemyCleanupSystem.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySetVisualSystem.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnSystem.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Scripts/Ecs/Systems/Enemies/SetDataToEnemyVisualSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAnimationAttackSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAttackSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyCheckDestinationSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyDamagedSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyIdleStateSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyInitStateSystem.h"
#include "Scripts/Ecs/Systems/Generals/DestroyAllProcessSystem.h"
#include "Scripts/Ecs/Systems/Generals/DestroySystem.h"
#include "Scripts/Ecs/Systems/Generals/GameServiceSystem.h"
#include "Scripts/Ecs/Systems/Generals/InitForAllSystem.h"
#include "Scripts/Ecs/Systems/Generals/MoveSystem.h"
#include "Scripts/Ecs/Systems/Generals/TakeDamageSystem.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"
#include "Scripts/Ecs/Systems/Grids/GridSpawnSystem.h"
#include "Scripts/Ecs/Systems/Players/PlayerSetHealthDataSystem.h"
#include "Scripts/Ecs/Systems/Players/PlayerWallInitSystem.h"
#include "Scripts/Ecs/Systems/Players/SetPlayerWallHealthSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerContinueProjectileDamageSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerOneShotProjectileDamageSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileExplosiveDamageSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileSetDataSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileCleanUpSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileDirectMoveSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileDynamicDamageBufferCleanerSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileFollowTargetFindTargetSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileFollowTargetMoveSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileForwardMoveSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileGridDataSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileOneTargetMoveSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileOneTargetSetDestinationSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileSpawnSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileTimerSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileVisualMoveSystem.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileVisualSetSystem.h"

namespace Quillbarrow::Systems {

using namespace Enemies;
using namespace Enemies::States;
using namespace Generals;
using namespace Grids;
using namespace Players;
using namespace Projectiles;
using Engine::Ecs::InitializationSystemGroup;
using Engine::Ecs::PresentationSystemGroup;
using Engine::Ecs::SimulationSystemGroup;
using Engine::Ecs::TransformSystemGroup;
using Engine::Ecs::World;

namespace {

// Only InitForAllSystem and GameServiceSystem are ordered against each other here. The other three
// have a group but no neighbour, so none of them may count on running before or after another in
// this group.
void AddInitialization(World& world) {
    world.AddSystem<SetPlayerWallHealthSystem>().InGroup<InitializationSystemGroup>();
    world.AddSystem<GameServiceSystem>().InGroup<InitializationSystemGroup>();
    // New entities get their tags before the bridge applies the stored state, so an entity made
    // under Start plays in the very next frame and one made under a pausing state never plays.
    world.AddSystem<InitForAllSystem>()
        .InGroup<InitializationSystemGroup>()
        .Before<GameServiceSystem>();
    world.AddSystem<GridCacheSystem>().InGroup<InitializationSystemGroup>();
    world.AddSystem<ProjectileGridDataSystem>().InGroup<InitializationSystemGroup>();
}

// The four projectile move systems stay ahead of TransformSystemGroup while the damage systems in
// AddDamage come after it, so damage is worked out after this frame's flight step and not before
// it.
void AddProjectileFlight(World& world) {
    // A constraint may name a system that is added further down, as here. Data is set before the
    // spawn system, which itself precedes the transform group, so this system is ahead of that
    // group too without saying so.
    world.AddSystem<PlayerProjectileSetDataSystem>().Before<ProjectileSpawnSystem>();
    world.AddSystem<ProjectileSpawnSystem>().Before<TransformSystemGroup>();
    // This has a lower bound only: it follows the spawn but may fall on either side of the
    // transform group.
    world.AddSystem<ProjectileVisualSetSystem>().After<ProjectileSpawnSystem>();
    world.AddSystem<ProjectileDirectMoveSystem>().Before<TransformSystemGroup>();
    world.AddSystem<ProjectileForwardMoveSystem>().Before<TransformSystemGroup>();
    // The target is picked before the move that uses it. Reversed, a projectile would steer by the
    // previous frame's choice.
    world.AddSystem<ProjectileFollowTargetFindTargetSystem>()
        .Before<ProjectileFollowTargetMoveSystem>();
    world.AddSystem<ProjectileFollowTargetMoveSystem>().Before<TransformSystemGroup>();
    // Same pairing as for the followers: the destination is written first, then the step towards
    // it, then the transform group.
    world.AddSystem<ProjectileOneTargetSetDestinationSystem>()
        .Before<ProjectileOneTargetMoveSystem>();
    world.AddSystem<ProjectileOneTargetMoveSystem>().Before<TransformSystemGroup>();
}

// Walking comes before the transform group and the rest of the enemy work after it. From the spawn
// on, the After constraints form one chain: spawn, init, idle, destination check, attack,
// animation attack. Taking out a middle link also frees the systems behind it from everything
// ahead of it.
void AddEnemies(World& world) {
    world.AddSystem<MoveSystem>().Before<TransformSystemGroup>();
    // MoveSystem precedes the transform group and this follows it, so an enemy spawned in this
    // frame cannot take its first step before the next one.
    world.AddSystem<EnemySpawnSystem>().After<TransformSystemGroup>();
    world.AddSystem<EnemySpawnerSetDataSystem>().After<EnemySpawnSystem>();
    world.AddSystem<EnemySetVisualSystem>().After<EnemySpawnSystem>();
    world.AddSystem<EnemyInitStateSystem>().After<EnemySpawnSystem>();
    world.AddSystem<EnemyIdleStateSystem>().After<EnemyInitStateSystem>();
    // The range check comes after this frame's walking step, through the chain back to the
    // transform group, so it follows the step it may have to stop.
    world.AddSystem<EnemyCheckDestinationSystem>().After<EnemyIdleStateSystem>();
    world.AddSystem<EnemyAttackSystem>().After<EnemyCheckDestinationSystem>();
    // Hits that land are applied to the wall in the frame they land.
    world.AddSystem<EnemyAnimationAttackSystem>()
        .After<EnemyAttackSystem>()
        .Before<TakeDamageSystem>();
}

// Three damage sources, then the system that applies the hits, then the one that reports the
// wall's health. The sources have no order among themselves.
void AddDamage(World& world) {
    world.AddSystem<PlayerContinueProjectileDamageSystem>()
        .After<TransformSystemGroup>()
        .Before<TakeDamageSystem>();
    world.AddSystem<PlayerOneShotProjectileDamageSystem>()
        .After<TransformSystemGroup>()
        .Before<TakeDamageSystem>();
    world.AddSystem<PlayerProjectileExplosiveDamageSystem>()
        .After<TransformSystemGroup>()
        .Before<TakeDamageSystem>();
    // It declares nothing itself; its place comes from the Before constraints of the damage
    // sources and from PlayerSetHealthDataSystem following it. A new damage source needs its own
    // Before<TakeDamageSystem>, or its hits may wait in the buffer until the next update.
    world.AddSystem<TakeDamageSystem>();
    // Reporting after the hits are applied lets the health event carry this frame's result, one
    // value for all hits together.
    world.AddSystem<PlayerSetHealthDataSystem>().After<TakeDamageSystem>();
}

// These name neither a group nor a neighbour, so code in them must not depend on where they fall
// among the systems above.
void AddUnordered(World& world) {
    // The flags it reads are written by GameServiceSystem in the initialization group, so it needs
    // no constraint against the simulation systems.
    world.AddSystem<DestroyAllProcessSystem>();
    world.AddSystem<ProjectileTimerSystem>();
    world.AddSystem<GridSpawnSystem>();
    world.AddSystem<PlayerWallInitSystem>();
    world.AddSystem<EnemyDamagedSystem>();
    // No order constraint: it runs wherever the simulation group's sort puts it.
    world.AddSystem<EnemyCheckDestroyAllSystem>();
}

// DestroySystem is the pivot of this group: three systems do their work while marked entities are
// still whole, and the two clean-up systems follow to deal with what destruction leaves behind.
void AddPresentation(World& world) {
    world.AddSystem<ProjectileDynamicDamageBufferCleanerSystem>()
        .InGroup<PresentationSystemGroup>()
        .Before<DestroySystem>();
    world.AddSystem<ProjectileVisualMoveSystem>()
        .InGroup<PresentationSystemGroup>()
        .Before<DestroySystem>();
    world.AddSystem<SetDataToEnemyVisualSystem>()
        .InGroup<PresentationSystemGroup>()
        .Before<DestroySystem>();
    world.AddSystem<DestroySystem>().InGroup<PresentationSystemGroup>();
    world.AddSystem<ProjectileCleanUpSystem>()
        .InGroup<PresentationSystemGroup>()
        .After<DestroySystem>();
    world.AddSystem<EnemyCleanupSystem>().InGroup<PresentationSystemGroup>().After<DestroySystem>();
}

}  // namespace

// The helpers could be called in another sequence, since their constraints refer to systems by
// type. Each must be called once, and all before the world starts.
void GameSystemSchedule::AddTo(World& world) {
    AddInitialization(world);
    AddProjectileFlight(world);
    AddEnemies(world);
    AddDamage(world);
    AddUnordered(world);
    AddPresentation(world);
}

// The runtime holds the world as a module, and the caller gets only a reference to it. Start comes
// last because AddTo expects a world that has not started.
World& GameSystemSchedule::CreateDefaultWorld(Engine::Runtime& runtime) {
    World& world = runtime.EmplaceModule<World>();
    AddTo(world);
    world.Start();
    return world;
}

}  // namespace Quillbarrow::Systems
