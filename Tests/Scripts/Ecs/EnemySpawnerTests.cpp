/*
 * Runs the enemy spawner through whole world updates and checks when, where and how many enemies
 * appear. A wave handed to the data system is loaded during the next update, after the spawner has
 * run, so that frame counts no spawn time. Loading a wave also reseeds the spawner's generator
 * from a list of ten seeds, picked by a static index that outlives a test's world. The fixture
 * resets that index and builds one spawner with a template enemy to copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Ecs/Components/Enemies/EnemyCleanupData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnEntityData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnPositionData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnerTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/RandomSeedBuffer.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Tests/Scripts/Ecs/EnemyWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Enemies;
using namespace Components::Generals;
using Engine::Ecs::Entity;
using Enums::ColorName;
using Enums::EnemyType;
using Enums::GameState;
using Helpers::ConstHelper;
using Models::EnemyTypeModel;
using Models::Wave;
using Systems::Enemies::EnemySpawnerSetDataSystem;

constexpr float SpawnY = 7.0f;
constexpr float EndY = 1.25f;

// The count and the list length are separate so that a test can make them disagree. Colours run
// from 1 to 6 and start again: i = 5 gives 6, i = 6 gives 1.
Wave MakeWave(int maxCount, float interval, int target, int listLength) {
    auto list = std::make_shared<std::vector<EnemyTypeModel>>();
    for (int i = 0; i < listLength; ++i) {
        list->push_back(
            {i % 2 == 0 ? EnemyType::Orc : EnemyType::Skeleton, static_cast<ColorName>(1 + i % 6)});
    }
    return Wave{maxCount, interval, target, list};
}

class EnemySpawnerTests : public EnemyWorldFixture {
protected:
    EnemySpawnerTests() {
        // The index is static, so a value left by an earlier test would change which seed the
        // first wave takes.
        ConstHelper::SeedIndex = 0;
        RaiseState(GameState::Start);
        _template = MakeEnemy({}, {});
        // The template has the components that _enemies asks for; marking it as a prefab keeps it
        // out of that query, otherwise Spawned() would hold one enemy too many.
        Entities().MarkAsPrefab(_template);
        _spawner = Entities().CreateEntity();
        Entities().AddComponent<EnemySpawnerTag>(_spawner);
        Entities().AddComponent(_spawner, EnemySpawnData{});
        Entities().AddBuffer<EnemySpawnDataBuffer>(_spawner);
        Entities().AddComponent(_spawner, EnemySpawnEntityData{_template});
        Entities().AddComponent(_spawner, EnemySpawnPositionData{SpawnY, EndY});
        auto seeds = Entities().AddBuffer<RandomSeedBuffer>(_spawner);
        for (std::uint32_t seed : {12345u, 777u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
            seeds.Add(RandomSeedBuffer{seed});
        }
        Entities().AddComponent(_spawner, RandomData{Engine::Random(1)});
        Entities().AddComponent<InitStateTag>(_spawner);
        _enemies = Engine::Ecs::EntityQuery(
            Entities(),
            Engine::Ecs::QueryDesc().WithAll<EnemyTag, EnemyTypeData, DestinationData>());
    }
    ~EnemySpawnerTests() override { ConstHelper::SeedIndex = 0; }

    EnemySpawnerSetDataSystem& SetData() {
        return *World().GetExistingSystem<EnemySpawnerSetDataSystem>();
    }
    EnemySpawnData& Spawn() { return Entities().GetComponent<EnemySpawnData>(_spawner); }
    // In spawn order: the query's order follows the enemies' changes of state.
    std::vector<Entity> Spawned() {
        std::vector<Entity> enemies = _enemies.ToEntityArray();
        std::sort(enemies.begin(), enemies.end(),
                  [](Entity a, Entity b) { return a.Index < b.Index; });
        return enemies;
    }

    Entity _template;
    Entity _spawner;
    Engine::Ecs::EntityQuery _enemies;
};

TEST_F(EnemySpawnerTests, AFixedSeedGivesTheFirstIntervalAndBitExactPositions) {
    SetData().SetData(MakeWave(3, 0.5f, 10, 3));
    Step(0.25f);  // loaded after the spawner's update: nothing counted yet
    EXPECT_EQ(Spawn().CurrentTime, 0.0f);
    EXPECT_EQ(Spawn().MaxTimeWithoutTarget, 4.0f);
    // The generator made from seed 12345: Wang hash of 12407, one step.
    EXPECT_EQ(Entities().GetComponent<RandomData>(_spawner).Random.State, 0x3b864d52u);
    EXPECT_EQ(ConstHelper::SeedIndex, 1);
    Step(0.25f);
    EXPECT_TRUE(Spawned().empty()) << "the first enemy comes after one whole interval";
    Step(0.25f);
    ASSERT_EQ(Spawned().size(), 1u);
    Step(0.25f, 4);
    const std::vector<Entity> enemies = Spawned();
    ASSERT_EQ(enemies.size(), 3u);
    // x = u * 6.5 - 3.25 for the first three draws, in single precision.
    const float expectedX[] = {-1.73863328f, 1.41264963f, 2.83056593f};
    const EnemyType expectedType[] = {EnemyType::Orc, EnemyType::Skeleton, EnemyType::Orc};
    for (std::size_t i = 0; i < 3; ++i) {
        const Entity enemy = enemies[i];
        // The state 0x3b864d52 is about 0.23252 of 2^32, so the first x is 0.23252 * 6.5 - 3.25,
        // about -1.7386. Exact equality still holds after the enemies have walked, because each
        // destination has the enemy's own x; y changes on the way and is not compared.
        EXPECT_EQ(PositionOf(enemy).x, expectedX[i]) << i;
        EXPECT_EQ(PositionOf(enemy).z, 0.0f);
        const Engine::Float3 destination =
            Entities().GetComponent<DestinationData>(enemy).Destination;
        EXPECT_EQ(destination, (Engine::Float3{expectedX[i], EndY, 0.0f})) << i;
        EXPECT_EQ(Entities().GetComponent<EnemyTypeData>(enemy).EnemyType, expectedType[i]);
        // The template from MakeEnemy has neither EnemyCleanupData nor DestroyTag, so the running
        // systems must have added both, the tag switched off.
        EXPECT_FALSE(Entities().GetComponent<EnemyCleanupData>(enemy).DestroyImmediately);
        EXPECT_TRUE(Entities().HasComponent<DestroyTag>(enemy));
        EXPECT_FALSE(Entities().IsComponentEnabled<DestroyTag>(enemy));
    }
    // Five more seconds outlast both the 0.5 s pace and the 4 s wait, so a missing spawn cannot be
    // one that is merely late.
    Step(0.25f, 20);
    EXPECT_EQ(Spawned().size(), 3u) << "exhausted";
}

TEST_F(EnemySpawnerTests, ConsecutiveWavesTakeConsecutiveSeedsAndWrapAfterTheTenth) {
    ConstHelper::SeedIndex = 8;
    const std::uint32_t expected[] = {
        Engine::Random::CreateFromIndex(9).State, Engine::Random::CreateFromIndex(10).State,
        0x3b864d52u,  // back to the first seed, 12345
    };
    // Index 8 picks seed 9 and index 9 picks seed 10; then the index returns to 0 and picks 12345,
    // which leaves it at 1.
    for (std::uint32_t state : expected) {
        SetData().SetData(MakeWave(1, 1.0f, 1, 1));
        Frame();
        EXPECT_EQ(Entities().GetComponent<RandomData>(_spawner).Random.State, state);
    }
    EXPECT_EQ(ConstHelper::SeedIndex, 1);
}

TEST_F(EnemySpawnerTests, TheIntervalDependsOnTheLiveCountAndALongFrameReleasesOne) {
    struct Case {
        const char* name;
        int target;
        float frame;
        int frames;
        std::size_t spawned;
    };
    // With target 0 even an empty field is not below the target, so seven 1 s frames give one
    // spawn at 4 s and the next would be due at 8 s. With target 10 the live count stays below it
    // and a spawn comes every second.
    const Case cases[] = {
        {"target 0: every spawn waits 4 s", 0, 1.0f, 7, 1},
        {"below the target: the wave's own pace", 10, 1.0f, 7, 7},
        {"one very long frame", 5, 100.0f, 1, 1},
    };
    for (const Case& c : cases) {
        for (Entity enemy : Spawned()) {
            Entities().DestroyEntity(enemy);
        }
        SetData().SetData(MakeWave(10, 1.0f, c.target, 10));
        // A frame of zero length loads the wave without adding time, so c.frames counts just the
        // frames that can spawn.
        Step(0.0f);
        Step(c.frame, c.frames);
        EXPECT_EQ(Spawned().size(), c.spawned) << c.name;
    }
}

TEST_F(EnemySpawnerTests, OnlyTheLastWaveSetBeforeAnUpdateIsLoaded) {
    SetData().SetData(MakeWave(5, 1.0f, 1, 5));
    SetData().SetData(MakeWave(2, 0.5f, 3, 2));
    Frame();
    EXPECT_EQ(Spawn().MaxCount, 2);
    EXPECT_EQ(Spawn().TargetEnemyCount, 3);
    EXPECT_EQ(Entities().GetBuffer<EnemySpawnDataBuffer>(_spawner).Length(), 2u);
    // The replaced wave took no seed; loading both would have left the index at 2.
    EXPECT_EQ(ConstHelper::SeedIndex, 1);
}

TEST_F(EnemySpawnerTests, APauseKeepsTheSpawnTimeWhereItWas) {
    SetData().SetData(MakeWave(3, 1.0f, 5, 3));
    // The first frame loads the wave and the other two count 0.5 s, half the interval. The 5 s of
    // paused frames would be enough for several spawns if time ran on.
    Step(0.25f, 3);
    const float counted = Spawn().CurrentTime;
    RaiseState(GameState::Pause);
    Step(0.25f, 20);
    EXPECT_EQ(Spawn().CurrentTime, counted);
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(EnemySpawnerTests, AWaveCountOutsideItsListIsClampedWithAWarning) {
    struct Case {
        int maxCount;
        int listLength;
        int spawns;
        bool warns;
    };
    const Case cases[] = {{5, 2, 2, true}, {-3, 2, 0, true}, {1, 3, 1, false}};
    for (const Case& c : cases) {
        for (Entity enemy : Spawned()) {
            Entities().DestroyEntity(enemy);
        }
        Logs().Clear();
        SetData().SetData(MakeWave(c.maxCount, 0.25f, 10, c.listLength));
        Step(0.25f, 12);
        EXPECT_EQ(Spawn().MaxCount, c.spawns) << c.maxCount;
        EXPECT_EQ(static_cast<int>(Spawned().size()), c.spawns) << c.maxCount;
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), c.warns ? 1 : 0) << c.maxCount;
    }
    // A wave without a list has nothing to spawn, whatever count it claims.
    EXPECT_EQ(EnemySpawnerSetDataSystem::SpawnableCount(Wave{4, 1.0f, 1, nullptr}), 0);
}

}  // namespace
}  // namespace Quillbarrow::Tests
