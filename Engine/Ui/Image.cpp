/*
 * Turns an image into at most one sprite draw, leaving out images that would show nothing.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

void Image::AppendDraws(DrawList& list, float alpha, float screenHeight) const {
    const Engine::Color color = Color();
    if (color.a * alpha <= 0.0f) {
        return;
    }
    // With the fill method None a filled image is drawn whole, whatever its fill amount.
    const bool filled = _type == Type::Filled && _fillMethod != Engine::FillMethod::None;
    if (filled && _fillAmount <= 0.0f) {
        return;
    }
    const RectTransform::TargetQuad quad = Rect().ToTarget(screenHeight);
    SpriteDraw draw;
    draw.sprite = _sprite.Id();
    draw.center = quad.center;
    draw.size = quad.size;
    draw.rotation = quad.rotation;
    draw.color = color.WithAlpha(color.a * alpha);
    // At an amount of 1 the draw keeps its default fill, just as a simple image does.
    if (filled && _fillAmount < 1.0f) {
        draw.fill = {_fillMethod, _fillAmount, _fillOrigin, _fillClockwise};
    }
    list.commands.emplace_back(draw);
}

}  // namespace Quillbarrow::Engine
