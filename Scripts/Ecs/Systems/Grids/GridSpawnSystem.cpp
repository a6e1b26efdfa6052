/*
 * Builds the board from each spawner that still has GridNodeSpawnTag, then removes the tag so that
 * the spawner no longer matches.
 */
#include "Scripts/Ecs/Systems/Grids/GridSpawnSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Grids/GridNodeSpawnTag.h"
#include "Scripts/Ecs/Components/Grids/NodeData.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"

namespace Quillbarrow::Systems::Grids {

using Components::Grids::GridNodeSpawnTag;
using Components::Grids::NodeData;
using Components::Grids::NodeSpawnData;
using Engine::Ecs::LocalTransform;

void GridSpawnSystem::OnCreate() {
    _spawners = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<GridNodeSpawnTag, NodeSpawnData>());
}

void GridSpawnSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _spawners.ForEach<NodeSpawnData>([&](Engine::Ecs::Entity spawner, const NodeSpawnData& grid) {
        // A width or height of zero or less makes no cells, yet the spawner still loses its tag
        // below.
        for (int y = 0; y < grid.Height; ++y) {
            for (int x = 0; x < grid.Width; ++x) {
                const Engine::Ecs::Entity cell = commands.Instantiate(grid.EntityNode);
                // With a start of (-2, -1) and a cell size of 0.5, cell (3, 1) is centred at
                // (-0.5, -0.5). GridCacheSystem::CellIndexOf takes that back to 3.5 and 1.5, which
                // floor to (3, 1); the two formulas must change together.
                const Engine::Float3 centre{
                    grid.StartPosition.x + static_cast<float>(x) * grid.CellSize,
                    grid.StartPosition.y + static_cast<float>(y) * grid.CellSize, 0.0f};
                commands.SetComponent(cell, LocalTransform::FromPosition(centre));
                commands.SetComponent(cell, NodeData{{x, y}, grid.CellSize});
            }
        }
        commands.RemoveComponent<GridNodeSpawnTag>(spawner);
    });
}

}  // namespace Quillbarrow::Systems::Grids
