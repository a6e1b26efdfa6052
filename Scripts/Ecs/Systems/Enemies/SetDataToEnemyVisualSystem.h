#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Pushes each enemy's state into its view. Filled in by the enemy view work; until then it only
// takes its place in the schedule.
class SetDataToEnemyVisualSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
