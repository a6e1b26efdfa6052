/*
 * Gives projectile tests a ready battle world and the helpers to fill and inspect it. The
 * constructor adds a probe system that collects hit-effect requests and creates a grid entity;
 * tests then place enemies, spawners or projectiles by hand and advance the world with the base
 * fixture's frames. Projectiles can be made through a spawner, which follows the game's state
 * events, or directly, in which case they are already playing. The remaining helpers read
 * components back, so a test can compare positions, health and requested effects after a frame.
 */
#pragma once

#include <vector>

#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestinationEnableTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnableDamageTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectilePlayerTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnEntityData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileDynamicDamageBufferCleanerSystem.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"
#include "Tests/Scripts/TestSupport/ProjectileTemplate.h"

namespace Quillbarrow::Tests {

// Takes every hit-effect request of the frame before the presentation group turns them into
// effects, so world tests see what was asked for and each request is seen once.
class EffectRequestProbe final : public Engine::Ecs::SystemBase {
public:
    // Grows over the frames, as the probe never empties it. A test that wants the requests of a
    // single frame has to clear it first.
    std::vector<Components::Projectiles::ProjectileDamageDataBuffer> Requests;

protected:
    void OnCreate() override {
        _query =
            GetEntityQuery(Engine::Ecs::QueryDesc()
                               .WithAll<Components::Projectiles::ProjectileDamageDataBuffer>());
    }
    void OnUpdate() override {
        using Components::Projectiles::ProjectileDamageDataBuffer;
        _query.ForEach<ProjectileDamageDataBuffer>(
            [&](Engine::Ecs::Entity, Engine::Ecs::DynamicBuffer<ProjectileDamageDataBuffer> b) {
                // Copied before the clear, which empties the entity's own buffer. Without the
                // clear the same entries would still be there at the next update and be collected
                // twice.
                Requests.insert(Requests.end(), b.begin(), b.end());
                b.Clear();
            });
    }

private:
    Engine::Ecs::EntityQuery _query;
};

// A battle world with a grid of unit cells whose cell (0, 0) is centred on the origin, enemies
// placed by hand in the cell cache, and projectiles made directly or through the spawner.
class ProjectileWorldFixture : public BattleWorldFixture {
protected:
    using Entity = Engine::Ecs::Entity;
    using Float3 = Engine::Float3;

    // The callback goes to the base constructor, before the members of this class exist, so it
    // works only on the world it is handed. The grid is created afterwards in the body, once
    // Entities() can be used.
    ProjectileWorldFixture()
        : BattleWorldFixture([](Engine::Ecs::World& world) {
              world.AddSystem<EffectRequestProbe>()
                  .InGroup<Engine::Ecs::PresentationSystemGroup>()
                  .Before<Systems::Projectiles::ProjectileDynamicDamageBufferCleanerSystem>();
          }) {
        _grid = Entities().CreateEntity();
        Entities().AddComponent(_grid, Components::Grids::NodeSpawnData{{}, 7, 7, 1.0f, {}});
    }

    // Replaces the whole component but keeps the 7 by 7 size, so only the cell size and the start
    // position change. The grid entity must still exist.
    void SetGrid(Float3 start, float cellSize) {
        Entities().SetComponent(_grid, Components::Grids::NodeSpawnData{{}, 7, 7, cellSize, start});
    }

    // An enemy that stands still, cached from the next frame's rebuild on.
    Entity AddEnemy(Float3 position, float health = 100.0f) {
        const Entity enemy = Entities().CreateEntity();
        Entities().AddComponent<Components::Enemies::EnemyTag>(enemy);
        Entities().AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(position));
        Entities().AddComponent(enemy, Components::Generals::EntityGridData{});
        // Both health values start out equal, so the enemy begins unhurt and HealthOf() returns
        // the number passed in.
        Entities().AddComponent(enemy, Components::Generals::HealthData{health, health});
        Entities().AddBuffer<Components::Generals::TakeDamageBuffer>(enemy);
        return enemy;
    }

    // The spawner gets only the init tag, with no play or pause tag of its own. It needs a frame
    // to be given its state and a raised Start before it takes requests, and until then they stay
    // in its buffer.
    Entity AddSpawner() {
        using namespace Components::Projectiles;
        const Entity spawner = Entities().CreateEntity();
        Entities().AddComponent<ProjectileSpawnTag>(spawner);
        Entities().AddComponent(spawner,
                                ProjectileSpawnEntityData{MakeProjectileTemplate(Entities())});
        Entities().AddBuffer<ProjectileSpawnDataBuffer>(spawner);
        Entities().AddComponent<Components::Generals::InitStateTag>(spawner);
        return spawner;
    }

    // A playing player projectile made directly, with damage on, the given mode and attack tags.
    template <class... Tags>
    Entity AddProjectile(Float3 position, float damage = 1.0f, float speed = 0.0f) {
        using namespace Components::Projectiles;
        using namespace Components::Generals;
        // Built by hand with the components set here instead of from the spawner's template, so a
        // test needs no spawner, request or Start event. The caller picks the behaviour through
        // the Tags arguments, each added with its default value; with none, the projectile has no
        // movement or attack mode.
        const Entity projectile = Entities().CreateEntity();
        Entities().AddComponent(projectile, Engine::Ecs::LocalTransform::FromPosition(position));
        Entities().AddComponent<ProjectileTag>(projectile);
        Entities().AddComponent<ProjectilePlayerTag>(projectile);
        Entities().AddComponent(
            projectile,
            ProjectileData{damage, speed, {}, Enums::ProjectileName::DirectAndHitOneProjectile});
        Entities().AddComponent(projectile, EntityGridData{});
        // The age starts at zero against a limit of five seconds, so a test that plays longer than
        // that loses the projectile.
        Entities().AddComponent(projectile, ProjectileLifeTimeData{0.0f, 5.0f});
        Entities().AddBuffer<ProjectileDamageDataBuffer>(projectile);
        Entities().AddComponent<ProjectileEnableDamageTag>(projectile);
        Entities().AddComponent<DestroyTag>(projectile);
        // Switched off right after it is added, as an enabled DestroyTag would mark the new
        // projectile for destruction.
        Entities().SetComponentEnabled<DestroyTag>(projectile, false);
        Entities().AddComponent<PlayStateTag>(projectile);
        // Added although the projectile is playing, because Pause() only toggles the two state
        // tags and needs both to be present.
        Entities().AddComponent<PauseStateTag>(projectile);
        Entities().SetComponentEnabled<PauseStateTag>(projectile, false);
        (Entities().AddComponent<Tags>(projectile), ...);
        return projectile;
    }

    // Switches this one entity without raising a state event, so the rest of the world keeps
    // playing. The two tags are changed together so that exactly one of them is enabled.
    void Pause(Entity entity) {
        Entities().SetComponentEnabled<Components::Generals::PlayStateTag>(entity, false);
        Entities().SetComponentEnabled<Components::Generals::PauseStateTag>(entity, true);
    }

    Float3 PositionOf(Entity entity) {
        return Entities().GetComponent<Engine::Ecs::LocalTransform>(entity).Position;
    }
    // Meant for entities that have DestinationData; a projectile moving forward, for example, is
    // spawned without it.
    Float3 DestinationOf(Entity entity) {
        return Entities().GetComponent<Components::Generals::DestinationData>(entity).Destination;
    }
    float HealthOf(Entity entity) {
        return Entities().GetComponent<Components::Generals::HealthData>(entity).CurrentHealth;
    }
    // Asks for the enabled state, so the tag has to be on the entity whether damage is on or off.
    bool DamageOn(Entity entity) {
        return Entities().IsComponentEnabled<Components::Projectiles::ProjectileEnableDamageTag>(
            entity);
    }
    // Destroyed, or left as a husk waiting for its view's return.
    bool IsGone(Entity entity) { return !Entities().Exists(entity) || Entities().IsHusk(entity); }

    // Returns the probe's own list by reference, so a test can clear it between frames as well as
    // read it.
    std::vector<Components::Projectiles::ProjectileDamageDataBuffer>& EffectRequests() {
        return World().GetExistingSystem<EffectRequestProbe>()->Requests;
    }

    // Kept so that tests can reshape the grid through SetGrid(), or destroy it to see what happens
    // without one.
    Entity _grid;
};

}  // namespace Quillbarrow::Tests
