#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Switches a walking enemy to Attack within reach. Filled in by the enemy movement work; until then
// it only takes its place in the schedule.
class EnemyCheckDestinationSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies::States
