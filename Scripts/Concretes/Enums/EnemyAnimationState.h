#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class EnemyAnimationState : std::uint8_t {
    None = 0,
    Idle = 1,
    Move = 2,
    Attack = 3,
    Damaged = 4,
    Dying = 5,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(EnemyAnimationState value) {
    switch (value) {
        case EnemyAnimationState::None:
            return "None";
        case EnemyAnimationState::Idle:
            return "Idle";
        case EnemyAnimationState::Move:
            return "Move";
        case EnemyAnimationState::Attack:
            return "Attack";
        case EnemyAnimationState::Damaged:
            return "Damaged";
        case EnemyAnimationState::Dying:
            return "Dying";
    }
    return {};
}

}  // namespace Quillbarrow::Enums
