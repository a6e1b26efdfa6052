#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Runs the Attack state of playing enemies: counts the attack interval, and when it is up rolls the
// damage from the enemy's own generator, starts the wind-up, shows Attack for the frame and goes
// back to Idle. Out of reach it returns to Idle with the timer reset. Time past the interval is
// dropped.
class EnemyAttackSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _attacking;
};

}  // namespace Quillbarrow::Systems::Enemies::States
