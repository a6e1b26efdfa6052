#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class ProjectileName : std::uint8_t {
    None = 0,
    DirectAndHitOneProjectile = 1,
    OnlyOneTargetAndExplosiveProjectile = 2,
    ContinueHitForwardProjectile = 3,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(ProjectileName value) {
    switch (value) {
        case ProjectileName::None:
            return "None";
        case ProjectileName::DirectAndHitOneProjectile:
            return "DirectAndHitOneProjectile";
        case ProjectileName::OnlyOneTargetAndExplosiveProjectile:
            return "OnlyOneTargetAndExplosiveProjectile";
        case ProjectileName::ContinueHitForwardProjectile:
            return "ContinueHitForwardProjectile";
    }
    return {};
}

}  // namespace Quillbarrow::Enums
