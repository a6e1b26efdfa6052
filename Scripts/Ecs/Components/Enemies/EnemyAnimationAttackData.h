#pragma once

namespace Quillbarrow::Components::Enemies {

// The wind-up of one attack: delay until the hit lands, its timer, whether a hit is pending,
// and the rolled damage.
struct EnemyAnimationAttackData {
    float MaxDuration = 0.0f;
    float CurrentDuration = 0.0f;
    bool CanAttack = false;
    float RandomDamage = 0.0f;
};

}  // namespace Quillbarrow::Components::Enemies
