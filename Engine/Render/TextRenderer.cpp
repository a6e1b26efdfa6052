/*
 * Emits one unwrapped text command with its box centred on the object, skipping empty or fully
 * transparent text.
 */
#include "Engine/Render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

void TextRenderer::AppendDraws(const CameraView& view, DrawList& list) const {
    if (_text.empty() || _color.a <= 0.0f) {
        return;
    }
    const Transform::Pose pose = GetTransform().WorldPose();
    // The y scale alone sizes both box and font, and its sign is dropped.
    const float scale = std::abs(pose.scale.y);
    const float ppu = view.PixelsPerUnit();
    const Float2 center = view.WorldToTarget(pose.position.Xy());
    const Float2 size{_box.x * scale * ppu, _box.y * scale * ppu};
    TextDraw draw;
    draw.text = _text;
    // Rounded to whole pixels, at least 1: 0.3 units at 50 pixels per unit gives 15.
    draw.fontSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale * ppu)));
    draw.color = _color;
    draw.rect = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    draw.alignment = _alignment;
    draw.wrap = false;
    list.commands.emplace_back(std::move(draw));
}

}  // namespace Quillbarrow::Engine
