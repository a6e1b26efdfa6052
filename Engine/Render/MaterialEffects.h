#pragma once

#include <string_view>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/MaterialPropertyBlock.h"

namespace Quillbarrow::Engine {

// The sprite material's parameters and how the backend shows them. A value in the renderer's
// property block overrides the same value of its material.
class MaterialEffects {
public:
    static constexpr std::string_view GradBlend = "_GradBlend";            // flash to white
    static constexpr std::string_view HitEffectBlend = "_HitEffectBlend";  // flash to red
    static constexpr std::string_view OutlineAlpha = "_OutlineAlpha";      // outline opacity
    static constexpr std::string_view OverlayBlend = "_OverlayBlend";      // highlight tint

    static constexpr Color FlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color HitColor{1.0f, 0.12f, 0.08f, 1.0f};
    static constexpr Color OverlayColor{1.0f, 0.96f, 0.62f, 1.0f};
    static constexpr Color OutlineColor{1.0f, 0.86f, 0.22f, 1.0f};

    [[nodiscard]] static DrawEffects Resolve(const MaterialPropertyBlock& material,
                                             const MaterialPropertyBlock& block);
};

}  // namespace Quillbarrow::Engine
