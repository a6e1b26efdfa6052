#pragma once

#include "Engine/Math/Float3.h"

namespace Quillbarrow::Systems::Enemies::States {

// The range test shared by the state machine and the attack: the squared distance to the
// destination, on all three axes, strictly below the squared reach. Not a number is out of reach.
struct EnemyReach {
    [[nodiscard]] static bool IsWithin(Engine::Float3 position, Engine::Float3 destination,
                                       float attackDistance) {
        const Engine::Float3 v = destination - position;
        const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
        return squared < attackDistance;
    }
};

}  // namespace Quillbarrow::Systems::Enemies::States
