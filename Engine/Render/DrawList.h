#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Int2.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextAlignment.h"

namespace Quillbarrow::Engine {

// What the material parameters ask the backend to show on top of a sprite's own pixels. Each
// amount is 0..1; a tint lerps the sprite's visible pixels toward its colour by the amount.
struct DrawEffects {
    struct Tint {
        Color color;
        float amount = 0.0f;
    };
    Tint flash;    // "_GradBlend": toward white
    Tint hit;      // "_HitEffectBlend": toward red
    Tint overlay;  // "_OverlayBlend": toward a highlight colour
    float outlineAlpha = 0.0f;
    Color outlineColor;
    int outlineWidth = 3;  // pixels

    [[nodiscard]] bool Any() const {
        return flash.amount > 0.0f || hit.amount > 0.0f || overlay.amount > 0.0f ||
               outlineAlpha > 0.0f;
    }
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A partial draw of a sprite. Origins: horizontal 0 left / 1 right; vertical 0 bottom / 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.
struct SpriteFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;
    int origin = 0;
    bool clockwise = true;
};

// Target pixels: origin at the top-left, y down, as a backend draws them.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    [[nodiscard]] bool Contains(Float2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    bool operator==(const PixelRect&) const = default;
};

struct SpriteDraw {
    SpriteId sprite = 0;    // 0 draws a plain rectangle
    Float2 center;          // target pixels
    Float2 size;            // target pixels
    float rotation = 0.0f;  // degrees, clockwise on the target
    bool flipX = false;
    bool flipY = false;
    Color color;
    DrawEffects effects;
    SpriteFill fill;
};

struct TextDraw {
    std::string text;
    int fontSize = 16;
    Color color;
    PixelRect rect;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = false;
};

using DrawCommand = std::variant<SpriteDraw, TextDraw>;

// One frame's drawing, in order: world, then UI, then the debug overlay.
struct DrawList {
    Int2 size{};
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;

    void Reset(Int2 targetSize, Color clear) {
        size = targetSize;
        clearColor = clear;
        commands.clear();
    }
};

}  // namespace Quillbarrow::Engine
