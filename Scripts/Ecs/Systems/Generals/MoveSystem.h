#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Walks entities in the Move state towards their destination. Filled in by the enemy movement work;
// until then it only takes its place in the schedule.
class MoveSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Generals
