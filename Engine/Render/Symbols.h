#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

// Glyph-like symbols as outlines in a unit box (0..1, y down): "heart", "plus", "cross",
// "diamond", "star", "triangle", "arrow", "chevron", "bolt", "shield", "sword", "drop".
class Symbols {
public:
    [[nodiscard]] static std::optional<std::vector<Float2>> Outline(std::string_view name);
    [[nodiscard]] static const std::vector<std::string>& Names();
    // A star of the given number of points inside the unit box.
    [[nodiscard]] static std::vector<Float2> Star(int points, float innerRatio);
};

}  // namespace Quillbarrow::Engine
