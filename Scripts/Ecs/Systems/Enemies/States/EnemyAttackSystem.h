#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Counts attack intervals and rolls each attack's damage. Filled in by the enemy attack work; until
// then it only takes its place in the schedule.
class EnemyAttackSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies::States
