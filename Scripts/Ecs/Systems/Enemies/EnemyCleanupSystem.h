#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Hands the views of destroyed enemies over to their kill flow. Filled in by the enemy view work;
// until then it only takes its place in the schedule.
class EnemyCleanupSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies
