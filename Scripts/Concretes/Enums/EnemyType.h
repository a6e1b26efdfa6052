#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class EnemyType : std::uint8_t {
    None = 0,
    Orc = 1,
    Orc2 = 2,
    Ice = 3,
    Devil = 4,
    Monster = 5,
    Skeleton = 6,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(EnemyType value) {
    switch (value) {
        case EnemyType::None:
            return "None";
        case EnemyType::Orc:
            return "Orc";
        case EnemyType::Orc2:
            return "Orc2";
        case EnemyType::Ice:
            return "Ice";
        case EnemyType::Devil:
            return "Devil";
        case EnemyType::Monster:
            return "Monster";
        case EnemyType::Skeleton:
            return "Skeleton";
    }
    return {};
}

}  // namespace Quillbarrow::Enums
