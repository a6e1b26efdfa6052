#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Sends an idle enemy to Attack or to Move. Filled in by the enemy movement work; until then it
// only takes its place in the schedule.
class EnemyIdleStateSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies::States
