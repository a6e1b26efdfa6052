#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Loads a waiting wave into the spawner. Filled in by the enemy spawner work; until then it only
// takes its place in the schedule.
class EnemySpawnerSetDataSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
