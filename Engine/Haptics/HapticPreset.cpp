/*
 * Maps each preset to a fixed vibration built afresh on each call; steps of strength 0 are the
 * pauses between pulses.
 */
#include "Engine/Haptics/HapticPreset.h"

namespace Quillbarrow::Engine {

HapticPattern PatternOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {{{10, 0.3f}}};
        case HapticPreset::Success:
            return {{{20, 0.5f}, {60, 0.0f}, {30, 0.8f}}};
        case HapticPreset::Warning:
            return {{{30, 0.8f}, {80, 0.0f}, {20, 0.5f}}};
        case HapticPreset::Failure:
            // Three pulses split by two 40 ms pauses: 20 + 40 + 20 + 40 + 40 = 160 ms in all.
            return {{{20, 0.6f}, {40, 0.0f}, {20, 0.6f}, {40, 0.0f}, {40, 1.0f}}};
        case HapticPreset::LightImpact:
            return {{{15, 0.4f}}};
        case HapticPreset::MediumImpact:
            return {{{25, 0.7f}}};
        case HapticPreset::HeavyImpact:
            return {{{35, 1.0f}}};
    }
    // Reached only by a value outside the enumerators; the pattern then has no steps.
    return {};
}

}  // namespace Quillbarrow::Engine
