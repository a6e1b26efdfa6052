#pragma once

#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// The Damaged state has no behaviour: this system is created, updated and destroyed with nothing
// to do.
class EnemyDamagedSystem final : public Engine::Ecs::SystemBase {};

}  // namespace Quillbarrow::Systems::Enemies::States
