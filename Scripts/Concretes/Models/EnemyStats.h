#pragma once

namespace Quillbarrow::Models {

// The numbers of one enemy kind at one colour.
struct EnemyStats {
    float MinDamage = 1.0f;  // damage range of one attack on the wall
    float MaxDamage = 1.0f;
    float AttackDuration = 1.0f;           // seconds between attacks
    float MoveSpeed = 1.0f;                // world units per second
    float AttackDistance = 0.01f;          // squared reach
    float AnimationAttackDuration = 0.0f;  // seconds from an attack to its hit
    float MaxHealth = 10.0f;
};

}  // namespace Quillbarrow::Models
