#pragma once

#include <cstdint>
#include <string_view>

namespace Quillbarrow::Enums {

enum class ColorName : std::uint8_t {
    None = 0,
    Blue = 1,
    Yellow = 2,
    Green = 3,
    Purple = 4,
    Red = 5,
    White = 6,
};

// The enumerator's own name, as the log shows it; empty for a value outside the enum.
[[nodiscard]] constexpr std::string_view ToString(ColorName value) {
    switch (value) {
        case ColorName::None:
            return "None";
        case ColorName::Blue:
            return "Blue";
        case ColorName::Yellow:
            return "Yellow";
        case ColorName::Green:
            return "Green";
        case ColorName::Purple:
            return "Purple";
        case ColorName::Red:
            return "Red";
        case ColorName::White:
            return "White";
    }
    return {};
}

}  // namespace Quillbarrow::Enums
