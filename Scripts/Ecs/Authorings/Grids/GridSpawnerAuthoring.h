#pragma once

#include <cmath>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Engine/Math/Float3.h"
#include "Scripts/Ecs/Components/Grids/GridNodeSpawnTag.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"

namespace Quillbarrow::Authorings::Grids {

// The grid of the battle: its cells are made once, from the cell template.
class GridSpawnerAuthoring final : public Engine::Component {
public:
    int Width = 0;
    int Height = 0;
    float CellSize = 1.0f;
    Engine::Float3 StartPosition{};
    Engine::ObjectTemplate Template;

    class GridSpawnerBaker final : public Engine::Ecs::Baker<GridSpawnerAuthoring> {
    protected:
        void Bake(const GridSpawnerAuthoring& authoring) const override {
            // Every consumer divides by the cell size: without a usable one there is no grid.
            if (!(authoring.CellSize > 0.0f) || !std::isfinite(authoring.CellSize)) {
                Engine::Log::Warning("Grid spawner '" + authoring.Owner().Name() + "': CellSize " +
                                     std::to_string(authoring.CellSize) +
                                     " must be a positive number; no grid is made.");
                return;
            }
            // The grid has no place in the world: the cell formula reads only its data.
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::None);
            AddComponent<Components::Grids::GridNodeSpawnTag>(entity);
            const Engine::Ecs::Entity cell =
                GetEntity(authoring.Template, Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Grids::NodeSpawnData{
                                     cell, authoring.Width, authoring.Height, authoring.CellSize,
                                     authoring.StartPosition});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Grids
