#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Engine/Tween/Ease.h"

namespace Quillbarrow::Engine {

// The easing curves. Every curve maps 0 to 0 and 1 to 1 exactly; Back and Elastic overshoot in
// between.
class Easing {
public:
    // Eased progress for a linear progress t in [0, 1]; t outside is clamped.
    [[nodiscard]] static float Evaluate(Ease ease, float t);

    // The ease named in content ("Linear", "OutQuad", "InOutSine" ...); empty for an unknown name.
    [[nodiscard]] static std::optional<Ease> Parse(std::string_view name);
    [[nodiscard]] static std::string_view NameOf(Ease ease);
    [[nodiscard]] static std::span<const Ease> All();
};

}  // namespace Quillbarrow::Engine
