/*
 * Runs the game's bakers over small object trees and checks the entities and components that come
 * out. In the fixture tests, authoring components are put on the root or a child, Bake converts
 * the tree, and queries on the shared entity manager read the result. A template field becomes an
 * entity of its own, which the baked component refers to and which serves as the pattern for later
 * copies. Random draws come from a scripted source, so seeds can be predicted exactly; the last
 * test uses a real source and bakes many times into one entity manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"
#include "Engine/Ecs/Baking/BakingContext.h"
#include "Engine/Ecs/EntityCommandBuffer.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Math/Random.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemyAuthoring.h"
#include "Scripts/Ecs/Authorings/Enemies/EnemySpawnerAuthoring.h"
#include "Scripts/Ecs/Authorings/GameBakers.h"
#include "Scripts/Ecs/Authorings/Generals/DestroyAllAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/HealthAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/MoveAuthoring.h"
#include "Scripts/Ecs/Authorings/Generals/StateListenerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/GridSpawnerAuthoring.h"
#include "Scripts/Ecs/Authorings/Grids/NodeAuthoring.h"
#include "Scripts/Ecs/Authorings/Projectiles/ProjectileAuthoring.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnEntityData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnerTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Components/Generals/RandomSeedBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Grids/NodeTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Generals;
using namespace Components::Enemies;
using Engine::Ecs::Entity;
using Engine::Ecs::EntityManager;

// Hands out scripted values and records each range it was asked for.
class ScriptedSource final : public Engine::IRandomSource {
public:
    // The range is recorded before the answer is worked out, so the count includes the current
    // call. A bound of 20000 gives 7; otherwise the second call gives 1000 + 2 = 1002, the third
    // 1003, and so on.
    int Range(int minInclusive, int maxExclusive) override {
        ranges.push_back({minInclusive, maxExclusive});
        return maxExclusive == 20000 ? 7 : 1000 + static_cast<int>(ranges.size());
    }
    float Value() override { return 0.0f; }
    std::vector<std::pair<int, int>> ranges;
};

class GameBakingTests : public ::testing::Test {
protected:
    // Call this after the authoring components are filled in, since their values are read here.
    // The context ends with the call, but the entities stay in _entities.
    void Bake() {
        Engine::Ecs::BakingContext context(_entities, *_bakers, _random);
        context.BakeHierarchy(*_root);
    }

    EntityManager _entities;
    ScriptedSource _random;
    std::shared_ptr<Engine::Ecs::BakerRegistry> _bakers = Authorings::GameBakers::CreateRegistry();
    Engine::Scene _scene{"Game", 1};
    // Points into _scene, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Engine::GameObject* _root = &_scene.CreateObject("Battle");
};

TEST_F(GameBakingTests, EnemySpawnerAndTemplateCarryTheirSeeds) {
    auto& spawner =
        _root->CreateChild("Spawner").AddComponent<Authorings::Enemies::EnemySpawnerAuthoring>();
    spawner.SpawnYPosition = 9;
    spawner.EndYPosition = -3;
    // The function builds the enemy by adding components to the object it is given. It sets no
    // values, so the checks on speed and health further down see the authoring defaults.
    spawner.Template = Engine::ObjectTemplate("Enemy", [](Engine::GameObject& enemy) {
        enemy.AddComponent<Authorings::Enemies::EnemyAuthoring>();
        enemy.AddComponent<Authorings::Generals::MoveAuthoring>();
        enemy.AddComponent<Authorings::Generals::HealthAuthoring>();
        enemy.AddComponent<Authorings::Generals::StateListenerAuthoring>();
        enemy.AddComponent<Authorings::Generals::DestroyAllAuthoring>();
    });
    Bake();

    Engine::Ecs::EntityQuery spawners(_entities,
                                      Engine::Ecs::QueryDesc().WithAll<EnemySpawnerTag>());
    ASSERT_EQ(spawners.CalculateEntityCount(), 1u);
    const Entity spawnerEntity = spawners.ToEntityArray()[0];
    // The baked spawner holds the template as an entity reference, and the rest of the test
    // reaches the enemy through it.
    const Entity prefab = _entities.GetComponent<EnemySpawnEntityData>(spawnerEntity).Entity;

    // The enemy template is baked first, from inside the spawner's baker.
    ASSERT_EQ(_random.ranges.size(), 11u);
    EXPECT_EQ(_random.ranges[0], (std::pair<int, int>{0, 20000}));
    // The enemy's index is the sum of its entity index, its version and the drawn 7; index 3 with
    // version 1 would give 11.
    const std::uint32_t enemyIndex = static_cast<std::uint32_t>(prefab.Index + prefab.Version + 7);
    EXPECT_EQ(_entities.GetComponent<RandomData>(prefab).Random,
              Engine::Random::CreateFromIndex(enemyIndex));

    auto seeds = _entities.GetBuffer<RandomSeedBuffer>(spawnerEntity);
    ASSERT_EQ(seeds.Length(), 10u);
    // Seed i comes from draw i + 2, so the buffer runs from 1002 to 1011. The recorded ranges are
    // shifted by one, as entry 0 belongs to the enemy.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(_random.ranges[i + 1], (std::pair<int, int>{0, 2147483647}));
        EXPECT_EQ(seeds[i].Seed, 1002u + i) << "kept in the order drawn";
    }
    // The spawner's own generator starts from the first seed in its buffer, 1002, and takes no
    // draw of its own.
    EXPECT_EQ(_entities.GetComponent<RandomData>(spawnerEntity).Random,
              Engine::Random::CreateFromIndex(1002u));

    EXPECT_EQ(_entities.GetComponent<MoveData>(prefab).MoveSpeed, 2.0f);
    EXPECT_EQ(_entities.GetComponent<HealthData>(prefab).MaxHealth, 0.0f);
    EXPECT_FALSE(_entities.GetComponent<DestroyStateAllData>(prefab).Value);
    EXPECT_EQ(_entities.GetComponent<EnemyAnimationStateData>(prefab).EnemyAnimationState,
              Enums::EnemyAnimationState::Idle);

    // The query is created before any copy exists and is used again after playback, so the same
    // object has to pick up entities made later.
    Engine::Ecs::EntityQuery enemies(_entities, Engine::Ecs::QueryDesc().WithAll<EnemyTag>());
    EXPECT_EQ(enemies.CalculateEntityCount(), 0u) << "the template is never matched";
    Engine::Ecs::EntityCommandBuffer ecb(_entities);
    // Instantiate just records the request; the two copies are there once Playback has run.
    ecb.Instantiate(prefab);
    ecb.Instantiate(prefab);
    ecb.Playback();
    const auto instances = enemies.ToEntityArray();
    ASSERT_EQ(instances.size(), 2u);
    // Copies take over the template's generator state unchanged, so both would draw the same
    // numbers until something reseeds them.
    for (Entity instance : instances) {
        EXPECT_EQ(_entities.GetComponent<RandomData>(instance).Random,
                  _entities.GetComponent<RandomData>(prefab).Random);
    }
}

TEST_F(GameBakingTests, GridSpawnerHasNoTransformAndItsCellTemplateIsATemplate) {
    auto& grid = _root->AddComponent<Authorings::Grids::GridSpawnerAuthoring>();
    grid.Width = 6;
    grid.Height = 8;
    grid.CellSize = 0.75f;
    grid.StartPosition = {-2, -4, 1};
    grid.Template = Engine::ObjectTemplate("Cell", [](Engine::GameObject& cell) {
        cell.AddComponent<Authorings::Grids::NodeAuthoring>();
    });
    Bake();
    Engine::Ecs::EntityQuery grids(
        _entities, Engine::Ecs::QueryDesc().WithAll<Components::Grids::NodeSpawnData>());
    Entity gridEntity;
    // Fills gridEntity when it succeeds; the lines below must not run with an unset entity, hence
    // the assert.
    ASSERT_TRUE(grids.TryGetSingletonEntity(gridEntity));
    // The grid entity is plain data and has no place in the world, while the cell template checked
    // below does need a transform for its copies.
    EXPECT_FALSE(_entities.HasComponent<Engine::Ecs::LocalTransform>(gridEntity));
    const auto& data = _entities.GetComponent<Components::Grids::NodeSpawnData>(gridEntity);
    EXPECT_EQ(data.Width, 6);
    EXPECT_EQ(data.StartPosition, (Engine::Float3{-2, -4, 1}));
    EXPECT_TRUE(_entities.HasComponent<Components::Grids::NodeTag>(data.EntityNode));
    // This component marks the cell as a template, which keeps it out of ordinary queries such as
    // the enemy count in the test above.
    EXPECT_TRUE(_entities.HasComponent<Engine::Ecs::Prefab>(data.EntityNode));
    EXPECT_TRUE(_entities.HasComponent<Engine::Ecs::LocalTransform>(data.EntityNode));
}

TEST_F(GameBakingTests, AGridWithACellSizeOfZeroIsNotMadeAndIsReported) {
    // The capture has to exist before Bake runs, or the warning would be missed.
    Engine::LogCapture log;
    auto& grid = _root->AddComponent<Authorings::Grids::GridSpawnerAuthoring>();
    grid.Width = 7;
    grid.Height = 7;
    // Width and height are usable, so the zero cell size is what makes the baker refuse the grid.
    grid.CellSize = 0.0f;
    Bake();
    Engine::Ecs::EntityQuery grids(
        _entities, Engine::Ecs::QueryDesc().WithAll<Components::Grids::NodeSpawnData>());
    EXPECT_TRUE(grids.IsEmpty());
    // Asserted before the next line, because front() on an empty list is undefined.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_NE(log.Messages().front().find("CellSize"), std::string::npos);
}

TEST_F(GameBakingTests, AProjectileStartsAtAgeZeroAndLivesFiveSeconds) {
    _root->AddComponent<Authorings::Projectiles::ProjectileAuthoring>();
    Bake();
    Engine::Ecs::EntityQuery projectiles(
        _entities, Engine::Ecs::QueryDesc().WithAll<Components::Projectiles::ProjectileTag>());
    Entity projectile;
    ASSERT_TRUE(projectiles.TryGetSingletonEntity(projectile));
    // Nothing was set on the authoring component, so both times are what a projectile gets by
    // default.
    const auto& life =
        _entities.GetComponent<Components::Projectiles::ProjectileLifeTimeData>(projectile);
    EXPECT_EQ(life.CurrentTime, 0.0f);
    EXPECT_EQ(life.MaxTime, 5.0f);
}

TEST(GameBakingSeedTests, RealSeedsStayBelowTheExcludedBoundAndAMissingTemplateIsReported) {
    Engine::LogCapture log;
    EntityManager entities;
    // A fixed seed makes the run repeatable while still drawing from the real generator.
    Engine::StdRandomSource random(1234);
    Engine::Scene scene("Game", 1);
    scene.CreateObject("Spawner").AddComponent<Authorings::Enemies::EnemySpawnerAuthoring>();
    auto bakers = Authorings::GameBakers::CreateRegistry();
    // Each round has a new context but the same entity manager, so the results add up to fifty
    // spawners. The spawner's template is left unset throughout.
    for (int round = 0; round < 50; ++round) {
        Engine::Ecs::BakingContext context(entities, *bakers, random);
        context.BakeHierarchy(scene.Root(0));
    }
    Engine::Ecs::EntityQuery spawners(entities,
                                      Engine::Ecs::QueryDesc().WithAll<RandomSeedBuffer>());
    spawners.ForEach<RandomSeedBuffer>(
        [](Entity, Engine::Ecs::DynamicBuffer<RandomSeedBuffer> seeds) {
            for (const RandomSeedBuffer& seed : seeds) {
                // The upper bound of the draw, 2147483647, is exclusive, so 2147483646 is the
                // largest seed allowed.
                ASSERT_LE(seed.Seed, 2147483646u);
            }
        });
    // Shows that the loop over seeds had something to check, and that a spawner without a template
    // is still baked, with one error a round.
    EXPECT_EQ(spawners.CalculateEntityCount(), 50u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 50);
    EXPECT_TRUE(log.Contains("Baking Spawner: a template field names no template"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
