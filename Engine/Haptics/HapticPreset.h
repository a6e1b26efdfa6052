#pragma once

#include <vector>

namespace Quillbarrow::Engine {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
};

// A vibration as steps of a duration (milliseconds) at a strength in [0, 1].
struct HapticPattern {
    struct Step {
        int milliseconds;
        float strength;
    };
    std::vector<Step> steps;
};

[[nodiscard]] HapticPattern PatternOf(HapticPreset preset);

}  // namespace Quillbarrow::Engine
