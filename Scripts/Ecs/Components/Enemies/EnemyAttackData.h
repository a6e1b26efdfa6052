#pragma once

namespace Quillbarrow::Components::Enemies {

// Damage range of one attack, the attack timer and its period, and the reach as a squared
// distance.
struct EnemyAttackData {
    float MinDamage = 0.0f;
    float MaxDamage = 0.0f;
    float AttackCurrentDuration = 0.0f;
    float AttackMaxDuration = 0.0f;
    float AttackDistance = 0.0f;
};

}  // namespace Quillbarrow::Components::Enemies
