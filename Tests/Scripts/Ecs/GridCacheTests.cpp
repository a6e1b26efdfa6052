#include <gtest/gtest.h>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using Components::Generals::EntityGridData;
using Components::Grids::NodeSpawnData;
using Engine::Float3;
using Engine::Int2;
using Engine::Ecs::Entity;
using Systems::Grids::GridCacheSystem;

TEST(GridCellTests, PositionsMapToTheNearestCellWithHalvesRoundingUp) {
    const NodeSpawnData unit{{}, 8, 8, 1.0f, {0, 0, 0}};
    const NodeSpawnData offset{{}, 8, 8, 0.5f, {-2, -4, 0}};
    struct Case {
        const NodeSpawnData& grid;
        Float3 position;
        Int2 cell;
    };
    const Case cases[] = {
        {unit, {0.49f, 0.49f, 0}, {0, 0}},
        {unit, {0.5f, 0.5f, 0}, {1, 1}},
        {unit, {-0.5f, 0, 0}, {0, 0}},
        {unit, {-0.51f, 0, 0}, {-1, 0}},
        {unit, {0, 12.3f, 9}, {0, 12}},
        {offset, {-1.75f, -3.6f, 0}, {1, 1}},
        {offset, {-2.3f, -4, 0}, {-1, 0}},
        {offset, {-2.25f, -4, 0}, {0, 0}},
        {unit, {1e30f, -1e30f, 0}, {2147483647, -2147483647 - 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridCacheSystem::CellIndexOf(c.position, c.grid), c.cell)
            << c.position.x << ", " << c.position.y;
    }
}

class GridCacheTests : public BattleWorldFixture {
protected:
    Entity AddEnemy(Float3 position) {
        const Entity enemy = Entities().CreateEntity();
        Entities().AddComponent<Components::Enemies::EnemyTag>(enemy);
        Entities().AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(position));
        Entities().AddComponent(enemy, EntityGridData{});
        return enemy;
    }
    GridCacheSystem& Cache() { return *World().GetExistingSystem<GridCacheSystem>(); }
};

TEST_F(GridCacheTests, EveryEnemyIsCachedOnceUnderItsCellEachFrame) {
    const Entity grid = Entities().CreateEntity();
    Entities().AddComponent(grid, NodeSpawnData{{}, 6, 8, 1.0f, {}});
    for (int i = 0; i < 61; ++i) {
        AddEnemy({static_cast<float>(i % 6), static_cast<float>(i / 6), 0});
    }
    const Entity a = AddEnemy({2.2f, 12.3f, 0});
    const Entity b = AddEnemy({2.2f, 12.3f, 0});
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 63u);
    std::vector<Entity> shared;
    Cache().GridCache.ForEachValue(Int2{2, 12}, [&](const Systems::Grids::EnemyGridData& value) {
        shared.push_back(value.Entity);
    });
    EXPECT_EQ(shared, (std::vector<Entity>{a, b}));
    EXPECT_EQ(Entities().GetComponent<EntityGridData>(a).Index, (Int2{2, 12}));

    Entities().DestroyEntity(a);
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 62u) << "rebuilt from nothing every frame";

    Entities().DestroyEntity(grid);
    Entities().DestroyEntity(b);
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 62u) << "without a grid the cache keeps its contents";
}

}  // namespace
}  // namespace Quillbarrow::Tests
