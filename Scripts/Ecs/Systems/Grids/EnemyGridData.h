#pragma once

#include "Engine/Ecs/Entity.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Systems::Grids {

// One enemy in the cell cache, with its position when the cache was built.
struct EnemyGridData {
    Engine::Ecs::Entity Entity{};
    Engine::Float3 Position{};
};

}  // namespace Quillbarrow::Systems::Grids
