/*
 * Builds a bit set from a list of layer numbers and tests membership with a shift.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Quillbarrow::Engine {

// A set of collider layers (0 to 31), one bit each.
struct LayerMask {
    std::uint32_t value = 0;

    [[nodiscard]] static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    [[nodiscard]] static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) {
            // Layers out of range are skipped, because shifting by 32 or more is undefined. Of({1,
            // 3, 40}) sets bits 1 and 3, value 10.
            if (layer >= 0 && layer < 32) {
                mask.value |= 1u << layer;
            }
        }
        return mask;
    }
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0;
    }
};

}  // namespace Quillbarrow::Engine
