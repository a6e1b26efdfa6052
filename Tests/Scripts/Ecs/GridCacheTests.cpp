/*
 * Checks how world positions become integer grid cells, and how the cache that files enemies under
 * those cells is filled and queried. The cell formula is tested alone first, then in its batch
 * form against the single form. The world tests add enemies, run a frame so that the systems
 * rebuild the cache, and only then read it, because cell indices and cache contents are written
 * during a frame. Values under one cell are expected in the order the enemies were created.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Systems/Grids/CellIndices.h"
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

// A cell index is floor((position - start) / size + 0.5) on each axis, so a cell is centred on its
// grid point and owns its lower border. With size 0.5 and start -2, x = -2.25 gives floor(-0.5 +
// 0.5) = 0, while -2.3 gives floor(-0.6 + 0.5) = -1. The z value plays no part, and results beyond
// the int range are clamped to its ends.
TEST(GridCellTests, PositionsMapToTheNearestCellWithHalvesRoundingUp) {
    const NodeSpawnData unit{{}, 8, 8, 1.0f, {0, 0, 0}};
    const NodeSpawnData offset{{}, 8, 8, 0.5f, {-2, -4, 0}};
    struct Case {
        // A reference, so the two grids above must outlive the table.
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

// The four-at-a-time formula against the one-at-a-time one: any bit pattern (NaN, infinities,
// denormals, huge values), exact borders and their neighbours, and a count that leaves a tail.
TEST(GridCellTests, ManyCellsAtOnceMatchOneAtATime) {
    const NodeSpawnData grid{{}, 7, 7, 1.1f, {-3.3f, -6.9f, 0}};
    // The fixed seed repeats the same inputs on each run with the same standard library.
    std::mt19937 random(16);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> border(-30, 30);
    // 1003 is 4 * 250 + 3, so three values remain after the last full group of four.
    std::vector<Systems::Grids::EnemyGridData> values(1003);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float edge =
            grid.StartPosition.x + (static_cast<float>(border(random)) + 0.5f) * grid.CellSize;
        // Odd i takes the next float above edge and even i the next one below, the smallest
        // possible step to either side.
        const float near = std::nextafter(edge, i % 2 ? 1e9f : -1e9f);
        // i % 3 rotates the mix: 0 puts edge on x, 1 puts near on y, and 2 leaves both axes as raw
        // bit patterns.
        values[i].Position = {i % 3 ? std::bit_cast<float>(bits(random)) : edge,
                              i % 3 == 1 ? near : std::bit_cast<float>(bits(random)), 0};
    }
    // The batch call writes through a bare pointer, so the output needs its full size beforehand.
    std::vector<Int2> cells(values.size());
    Systems::Grids::CellIndicesOf(values.data(), values.size(), grid, cells.data());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(cells[i], GridCacheSystem::CellIndexOf(values[i].Position, grid))
            << i << ": " << values[i].Position.x << ", " << values[i].Position.y;
    }
}

class GridCacheTests : public BattleWorldFixture {
protected:
    // The three components make an enemy the cache picks up. EntityGridData starts at its default,
    // and its Index is filled in when a frame runs.
    Entity AddEnemy(Float3 position) {
        const Entity enemy = Entities().CreateEntity();
        Entities().AddComponent<Components::Enemies::EnemyTag>(enemy);
        Entities().AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(position));
        Entities().AddComponent(enemy, EntityGridData{});
        return enemy;
    }
    // The world must already hold the system, because the pointer is dereferenced directly.
    GridCacheSystem& Cache() { return *World().GetExistingSystem<GridCacheSystem>(); }
};

TEST_F(GridCacheTests, EveryEnemyIsCachedOnceUnderItsCellEachFrame) {
    const Entity grid = Entities().CreateEntity();
    Entities().AddComponent(grid, NodeSpawnData{{}, 6, 8, 1.0f, {}});
    // These 61 enemies fill columns 0 to 5 of rows 0 to 9, and the last one, i = 60, lands at (0,
    // 10). None of them shares cell (2, 12) with the pair below.
    for (int i = 0; i < 61; ++i) {
        AddEnemy({static_cast<float>(i % 6), static_cast<float>(i / 6), 0});
    }
    // Cell (2, 12) lies above the 6 by 8 grid, which shows that enemies outside the grid's width
    // and height are cached too: 61 + 2 = 63.
    const Entity a = AddEnemy({2.2f, 12.3f, 0});
    const Entity b = AddEnemy({2.2f, 12.3f, 0});
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 63u);
    std::vector<Entity> shared;
    Cache().GridCache.ForEachValue(Int2{2, 12}, [&](const Systems::Grids::EnemyGridData& value) {
        shared.push_back(value.Entity);
    });
    // Order matters here, not just membership: two enemies in one cell come back as they were
    // created.
    EXPECT_EQ(shared, (std::vector<Entity>{a, b}));
    EXPECT_EQ(Entities().GetComponent<EntityGridData>(a).Index, (Int2{2, 12}));

    Entities().DestroyEntity(a);
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 62u) << "rebuilt from nothing every frame";

    // With b destroyed as well, a rebuild would give 61. A count still at 62 proves that the frame
    // left the cache alone.
    Entities().DestroyEntity(grid);
    Entities().DestroyEntity(b);
    Frame();
    EXPECT_EQ(Cache().GridCache.Count(), 62u) << "without a grid the cache keeps its contents";
}

// The cell of a position worked out plainly, with the library's floor.
Int2 ReferenceCell(Float3 position, const NodeSpawnData& grid) {
    const auto axis = [&](float value, float start) {
        const float cell = std::floor((value - start) / grid.CellSize + 0.5f);
        // The test is negated so that NaN, which fails every comparison, also enters the branch;
        // it then fails cell < 0 and becomes the int maximum. The upper bound is exclusive because
        // 2147483648 is one past the largest int, and casting such a float would be undefined
        // behaviour.
        if (!(cell >= -2147483648.0f && cell < 2147483648.0f)) {
            return cell < 0.0f ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
        return static_cast<int>(cell);
    };
    return {axis(position.x, grid.StartPosition.x), axis(position.y, grid.StartPosition.y)};
}

// Random enemies over the field and its cell borders, alone and with far-off stragglers (which
// push the cache from its dense window into its hash map): every consumer's question gets the
// answer of a plain map built from the reference cells in query order.
TEST_F(GridCacheTests, AnswersMatchAPlainMapForRandomPositions) {
    const NodeSpawnData grid{{}, 7, 7, 1.1f, {-3.3f, -6.9f, 0}};
    Entities().AddComponent(Entities().CreateEntity(), grid);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> x(-6.0f, 6.0f);
    std::uniform_real_distribution<float> y(-9.0f, 9.0f);
    std::uniform_int_distribution<int> border(-8, 16);
    const float far[] = {1e6f,
                         -1e6f,
                         3e9f,
                         -3e9f,
                         std::numeric_limits<float>::infinity(),
                         1e30f,
                         -1e30f,
                         std::numeric_limits<float>::quiet_NaN()};
    std::vector<Entity> enemies;
    // Keeps enemies in creation order, which the later comparisons rely on.
    const auto add = [&](Float3 at) { enemies.push_back(AddEnemy(at)); };
    // The second round keeps the 800 enemies of the first and adds 800 more plus 16 stragglers, so
    // the same world is checked before and after the far values arrive.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 400; ++i) {
            add({x(random), y(random), 0});
            // Exactly on a border between two cells, on one axis or both.
            const float bx =
                grid.StartPosition.x + (static_cast<float>(border(random)) + 0.5f) * grid.CellSize;
            const float by =
                grid.StartPosition.y + (static_cast<float>(border(random)) + 0.5f) * grid.CellSize;
            // Odd i sits on a border on both axes, even i on x only. The value by is drawn either
            // way.
            add({bx, i % 2 ? by : y(random), 0});
        }
        if (round == 1) {
            for (const float away : far) {
                add({away, y(random), 0});
                add({x(random), away, 0});
            }
        }
        Frame();
        // Enemies share one archetype and are never destroyed: creation order is query order.
        std::map<std::pair<int, int>, std::vector<Entity>> reference;
        for (const Entity enemy : enemies) {
            const Float3 at = Entities().GetComponent<Engine::Ecs::LocalTransform>(enemy).Position;
            const Int2 cell = ReferenceCell(at, grid);
            // Appending in creation order makes each list directly comparable with what the cache
            // returns for that cell.
            reference[{cell.x, cell.y}].push_back(enemy);
            ASSERT_EQ(Entities().GetComponent<EntityGridData>(enemy).Index, cell)
                << at.x << ", " << at.y;
        }
        std::vector<Systems::Grids::EnemyGridData> all;
        Cache().GridCache.CopyValuesTo(all);
        // Stops the test on a size mismatch, since the loop below indexes both vectors with the
        // same i.
        ASSERT_EQ(all.size(), enemies.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].Entity, enemies[i]);
        }
        for (const auto& entry : reference) {
            const std::pair<int, int> key = entry.first;
            // Asks for the three by three block around each occupied cell, so empty neighbours are
            // queried as well and must yield nothing.
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy) {
                    // Widened before adding because clamped positions have keys at the ends of the
                    // int range: 2147483647 + 1 would overflow an int. The sum 2147483648 does not
                    // survive the cast back, so that neighbour is skipped.
                    const long long cx = key.first + static_cast<long long>(dx);
                    const long long cy = key.second + static_cast<long long>(dy);
                    if (cx != static_cast<int>(cx) || cy != static_cast<int>(cy)) {
                        continue;  // past the int range
                    }
                    const Int2 cell{static_cast<int>(cx), static_cast<int>(cy)};
                    const auto it = reference.find({cell.x, cell.y});
                    std::vector<Entity> found;
                    Cache().GridCache.ForEachValue(cell,
                                                   [&](const Systems::Grids::EnemyGridData& value) {
                                                       found.push_back(value.Entity);
                                                   });
                    EXPECT_EQ(found, it == reference.end() ? std::vector<Entity>{} : it->second)
                        << "round " << round << ", cell " << cell.x << ", " << cell.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
