#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Grids {

// Makes one cell entity per board cell, once. Filled in by the board cell work; until then it only
// takes its place in the schedule.
class GridSpawnSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Grids
