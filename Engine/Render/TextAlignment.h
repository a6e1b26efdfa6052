#pragma once

namespace Quillbarrow::Engine {

// Where text sits in its rectangle: vertical row, then horizontal column.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 1 centre, 2 right.
[[nodiscard]] constexpr int HorizontalPart(TextAlignment alignment) {
    return static_cast<int>(alignment) % 3;
}
// 0 top, 1 middle, 2 bottom.
[[nodiscard]] constexpr int VerticalPart(TextAlignment alignment) {
    return static_cast<int>(alignment) / 3;
}

}  // namespace Quillbarrow::Engine
