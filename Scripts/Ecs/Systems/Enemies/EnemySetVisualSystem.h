#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Gives each new enemy its view and stats. Filled in by the enemy view work; until then it only
// takes its place in the schedule.
class EnemySetVisualSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
