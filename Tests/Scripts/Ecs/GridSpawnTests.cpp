/*
 * Checks that a spawner entity turns its template cell into a grid of cell entities, once. A test
 * builds the template and spawner, runs a frame, and then reads the cells back through a query.
 * The spawn tag marks work still to do and is gone after that frame, while the grid description
 * stays on the spawner.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Grids/GridNodeSpawnTag.h"
#include "Scripts/Ecs/Components/Grids/NodeData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Grids/NodeTag.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Grids;
using Engine::Ecs::Entity;
using Engine::Ecs::LocalTransform;

class GridSpawnTests : public BattleWorldFixture {
protected:
    Entity MakeSpawner(int width, int height) {
        const Entity cell = Entities().CreateEntity();
        Entities().AddComponent<NodeTag>(cell);
        Entities().AddComponent(cell, NodeData{});
        // A template placed off the plane and scaled, which the cells must not inherit.
        Entities().AddComponent(cell, LocalTransform{{9, 9, 5}, 3.0f, {}});
        // Marking the template as a prefab keeps it out of the query in Cells(), so a 3 by 2 grid
        // counts 6 cells and not 7.
        Entities().MarkAsPrefab(cell);
        const Entity spawner = Entities().CreateEntity();
        Entities().AddComponent<GridNodeSpawnTag>(spawner);
        // The start z of 2 is deliberately not zero: the cells are still expected at z = 0.
        Entities().AddComponent(spawner,
                                NodeSpawnData{cell, width, height, 1.1f, {-3.3f, -6.9f, 2}});
        return spawner;
    }
    std::vector<Entity> Cells() {
        return Engine::Ecs::EntityQuery(Entities(), Engine::Ecs::QueryDesc().WithAll<NodeData>())
            .ToEntityArray();
    }
};

TEST_F(GridSpawnTests, CellsAreMadeOnceRowByRowFromTheBottomAtTheirCellCentres) {
    const Entity spawner = MakeSpawner(3, 2);
    Frame();
    const std::vector<Entity> cells = Cells();
    ASSERT_EQ(cells.size(), 6u);
    // x runs fastest, so the whole bottom row comes before the next one. The query is expected to
    // return cells in this same order.
    const Engine::Int2 order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const NodeData& node = Entities().GetComponent<NodeData>(cells[i]);
        EXPECT_EQ(node.Index, order[i]) << i;
        EXPECT_EQ(node.CellSize, 1.1f);
        const LocalTransform& transform = Entities().GetComponent<LocalTransform>(cells[i]);
        // Compared exactly, so the expected value uses start + index * size in float. Index (2, 1)
        // gives about (-1.1, -5.8).
        const Engine::Float3 centre{-3.3f + static_cast<float>(order[i].x) * 1.1f,
                                    -6.9f + static_cast<float>(order[i].y) * 1.1f, 0.0f};
        EXPECT_EQ(transform.Position, centre) << i;
        EXPECT_EQ(transform.Scale, 1.0f);
    }
    EXPECT_FALSE(Entities().HasComponent<GridNodeSpawnTag>(spawner));
    EXPECT_TRUE(Entities().HasComponent<NodeSpawnData>(spawner)) << "still the grid singleton";
    // With the tag gone, three more frames must not add a second set of cells.
    Frame(3);
    EXPECT_EQ(Cells().size(), 6u);
}

TEST_F(GridSpawnTests, AnEmptyGridMakesNoCellsAndIsDoneAllTheSame) {
    // A zero width and a negative height both count as empty, and the tag is still removed, so the
    // spawner is not tried again.
    for (const auto& [width, height] : {std::pair{0, 4}, std::pair{4, -1}}) {
        const Entity spawner = MakeSpawner(width, height);
        Frame();
        EXPECT_TRUE(Cells().empty());
        EXPECT_FALSE(Entities().HasComponent<GridNodeSpawnTag>(spawner));
        // Leaves just one grid entity in the world for the next case.
        Entities().DestroyEntity(spawner);
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
