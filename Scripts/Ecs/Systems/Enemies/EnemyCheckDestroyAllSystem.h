#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Copies the destroy-all flag into each enemy's cleanup data. Filled in by the enemy view work;
// until then it only takes its place in the schedule.
class EnemyCheckDestroyAllSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
