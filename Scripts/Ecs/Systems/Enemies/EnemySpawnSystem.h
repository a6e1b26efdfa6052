#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Releases the wave's enemies one interval apart. Filled in by the enemy spawner work; until then
// it only takes its place in the schedule.
class EnemySpawnSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
