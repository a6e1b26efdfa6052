#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Grids {

// Makes one cell entity per board cell, once per grid spawner: row by row from the bottom, each row
// from the left, each cell centred where the cell formula puts its index, at z 0.
class GridSpawnSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _spawners;
};

}  // namespace Quillbarrow::Systems::Grids
