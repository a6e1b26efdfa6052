#pragma once

#include "Scripts/Concretes/Enums/EnemyAnimationState.h"

namespace Quillbarrow::Components::Enemies {

// The state the enemy's view shows.
struct EnemyAnimationStateData {
    Enums::EnemyAnimationState EnemyAnimationState = Enums::EnemyAnimationState::Idle;
};

}  // namespace Quillbarrow::Components::Enemies
