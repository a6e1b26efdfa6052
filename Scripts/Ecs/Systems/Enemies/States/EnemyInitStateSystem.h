#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Gives each new enemy its state tags, in Idle. Filled in by the enemy movement work; until then it
// only takes its place in the schedule.
class EnemyInitStateSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies::States
