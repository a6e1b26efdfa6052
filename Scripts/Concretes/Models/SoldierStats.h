#pragma once

namespace Quillbarrow::Models {

// A card kind's combat values at one colour.
struct SoldierStats {
    float Damage = 0.0f;
    float CriticalDamage = 1.0f;     // factor of a critical hit
    float CriticalHitChanse = 0.0f;  // percent, 0 to 100
    float DamageBoots = 0.0f;
};

}  // namespace Quillbarrow::Models
