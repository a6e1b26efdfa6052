#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Enemies::States {

// Lands each attack on the wall after its wind-up. Filled in by the enemy attack work; until then
// it only takes its place in the schedule.
class EnemyAnimationAttackSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Players::PlayerTag>(); }
};

}  // namespace Quillbarrow::Systems::Enemies::States
