/*
 * Merges a renderer's material and property block into the effect amounts a backend draws, pairing
 * each with its fixed colour.
 */
#include "Engine/Render/MaterialEffects.h"

#include <algorithm>

namespace Quillbarrow::Engine {

namespace {
float Read(const MaterialPropertyBlock& material, const MaterialPropertyBlock& block,
           std::string_view name) {
    // Presence decides, not the value: a block entry of 0 switches off a material's 0.5. The clamp
    // matters for values set from code, where 1.5 becomes 1.
    const float value = block.HasFloat(name) ? block.GetFloat(name) : material.GetFloat(name);
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

DrawEffects MaterialEffects::Resolve(const MaterialPropertyBlock& material,
                                     const MaterialPropertyBlock& block) {
    DrawEffects effects;
    if (material.IsEmpty() && block.IsEmpty()) {
        return effects;
    }
    effects.flash = {FlashColor, Read(material, block, GradBlend)};
    effects.hit = {HitColor, Read(material, block, HitEffectBlend)};
    effects.overlay = {OverlayColor, Read(material, block, OverlayBlend)};
    effects.outlineAlpha = Read(material, block, OutlineAlpha);
    effects.outlineColor = OutlineColor;
    return effects;
}

}  // namespace Quillbarrow::Engine
