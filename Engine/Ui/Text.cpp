/*
 * Turns a text into one text draw, or none when it is empty or fully transparent.
 */
#include "Engine/Ui/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

Text::Text() {
    SetColor(Engine::Color::FromBytes(50, 50, 50));
}

void Text::AppendDraws(DrawList& list, float alpha, float screenHeight) const {
    const Engine::Color color = Color();
    if (_text.empty() || color.a * alpha <= 0.0f) {
        return;
    }
    const RectTransform& rect = Rect();
    TextDraw draw;
    draw.text = _text;
    const float scale = GetTransform().LossyScale().y;
    // The font follows the vertical scale, so size 24 at scale 1.5 becomes 36; tiny scales still
    // give at least 1.
    draw.fontSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
    draw.color = color.WithAlpha(color.a * alpha);
    // The text gets an upright box around the rectangle, without its rotation.
    draw.rect = rect.TargetBounds(screenHeight);
    draw.alignment = _alignment;
    draw.wrap = _wrap;
    list.commands.emplace_back(std::move(draw));
}

}  // namespace Quillbarrow::Engine
