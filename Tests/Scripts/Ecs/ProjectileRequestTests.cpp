/*
 * Raises player attack events and checks the spawn requests they turn into. The fixture builds a
 * world with a grid, two enemies and an entity that holds the request buffer, then runs one frame
 * so that the system under test is already listening when a test raises. An attack passes from the
 * event bus into the system's queue, and later frames move it from there into the buffer, one
 * attack a frame. Tests therefore raise first, call Frame(), and only then read Requests().
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Systems/Projectiles/PlayerProjectileSetDataSystem.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Components::Projectiles::ProjectileSpawnDataBuffer;
using Engine::Ecs::Entity;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerTriggerAttackEvent;

class ProjectileRequestTests : public BattleWorldFixture {
protected:
    ProjectileRequestTests() {
        const Entity grid = Entities().CreateEntity();
        Entities().AddComponent(grid, Components::Grids::NodeSpawnData{{}, 6, 8, 1.0f, {}});
        _spawner = Entities().CreateEntity();
        Entities().AddBuffer<ProjectileSpawnDataBuffer>(_spawner);
        // From the attack origin (0, 0, 0) this enemy is about 5.4 away and the next about 3.2, so
        // the second one added is the expected target.
        AddEnemy({2, 5, 0});
        AddEnemy({-1, 3, 0});
        Frame();  // the request system starts running and listens
    }

    void AddEnemy(Engine::Float3 position) {
        const Entity enemy = Entities().CreateEntity();
        Entities().AddComponent<Components::Enemies::EnemyTag>(enemy);
        Entities().AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(position));
        Entities().AddComponent(enemy, Components::Generals::EntityGridData{});
    }

    static PlayerTriggerAttackEvent Attack(float damage) {
        PlayerTriggerAttackEvent attack;
        attack.SpawnPosition = {0, 0, 0};
        attack.Damage = damage;
        attack.MoveSpeed = 4;
        attack.IsOneShot = true;
        return attack;
    }

    // Fetched anew on each call, so an assertion after Frame() reads the buffer as that frame left
    // it.
    Engine::Ecs::DynamicBuffer<ProjectileSpawnDataBuffer> Requests() {
        return Entities().GetBuffer<ProjectileSpawnDataBuffer>(_spawner);
    }

    Entity _spawner;
};

TEST_F(ProjectileRequestTests, OneRequestPerFrameAimedAtTheNearestCachedEnemy) {
    EventBus<PlayerTriggerAttackEvent>::Raise(Attack(3));
    EventBus<PlayerTriggerAttackEvent>::Raise(Attack(5));
    ASSERT_EQ(Requests().Length(), 0u) << "taken up at the next update, not inside the raise";
    Frame();
    ASSERT_EQ(Requests().Length(), 1u);
    EXPECT_EQ(Requests()[0].Damage, 3.0f);
    EXPECT_EQ(Requests()[0].Target, (Engine::Float3{-1, 3, 0}));
    EXPECT_TRUE(Requests()[0].IsOwnerPlayer);
    EXPECT_TRUE(Requests()[0].IsOneShot);
    // The first request is still in the buffer, so the second is appended at index 1 and the
    // length grows from 1 to 2.
    Frame();
    ASSERT_EQ(Requests().Length(), 2u);
    EXPECT_EQ(Requests()[1].Damage, 5.0f);
}

TEST_F(ProjectileRequestTests, NonFiniteAttacksAreRejectedWhereTheyEnter) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    PlayerTriggerAttackEvent badPosition = Attack(1);
    badPosition.SpawnPosition.y = nan;
    PlayerTriggerAttackEvent badSpeed = Attack(1);
    badSpeed.MoveSpeed = inf;
    for (const PlayerTriggerAttackEvent& attack :
         {Attack(nan), Attack(-inf), Attack(inf), badPosition, badSpeed}) {
        EventBus<PlayerTriggerAttackEvent>::Raise(attack);
    }
    EventBus<PlayerTriggerAttackEvent>::Raise(Attack(2));
    auto* system = World().GetExistingSystem<Systems::Projectiles::PlayerProjectileSetDataSystem>();
    // Read before any frame runs, so the bad attacks must have been refused during the raise
    // itself.
    EXPECT_EQ(system->QueuedCount(), 1u);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 5);
    EXPECT_TRUE(Logs().Contains("PlayerTriggerAttackEvent dropped"));
    // Three frames would take up three queued attacks, so a bad one that had slipped into the
    // queue would show up here.
    Frame(3);
    ASSERT_EQ(Requests().Length(), 1u);
    EXPECT_EQ(Requests()[0].Damage, 2.0f);
}

}  // namespace
}  // namespace Quillbarrow::Tests
