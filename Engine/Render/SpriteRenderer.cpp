/*
 * Turns a sprite component into one draw command: the pivot offset is worked out in world units,
 * rotated and added to the position, then the camera view converts the centre to target
 * coordinates and the size to pixels.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MaterialEffects.h"

namespace Quillbarrow::Engine {

namespace {
Float2 Rotate(Float2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Float2 SpriteRenderer::Size() const {
    // Resolved at each call, so without a set size a later SetSprite changes the size too.
    return _size.value_or(_sprite.WorldSize());
}

void SpriteRenderer::AppendDraws(const CameraView& view, DrawList& list) const {
    if (!_sprite.IsValid() || _color.a <= 0.0f) {
        return;
    }
    const Transform::Pose pose = GetTransform().WorldPose();
    const Float3 scale = pose.scale;
    // Keeps the sign of the scale, so a negative scale also swings the pivot offset to the other
    // side.
    const Float2 worldSize{Size().x * scale.x, Size().y * scale.y};
    // The transform places the sprite's pivot; flipping mirrors the sprite about it.
    Float2 pivotOffset{(0.5f - _sprite.Pivot().x) * worldSize.x,
                       (0.5f - _sprite.Pivot().y) * worldSize.y};
    pivotOffset.x *= _flipX ? -1.0f : 1.0f;
    pivotOffset.y *= _flipY ? -1.0f : 1.0f;
    const float rotation = pose.rotation;
    const Float2 center = pose.position.Xy() + Rotate(pivotOffset, rotation);

    SpriteDraw draw;
    draw.sprite = _sprite.Id();
    draw.center = view.WorldToTarget(center);
    const float ppu = view.PixelsPerUnit();
    draw.size = {std::abs(worldSize.x) * ppu, std::abs(worldSize.y) * ppu};
    draw.rotation = -rotation;
    // The size above is a magnitude, so mirroring travels here; a flip and a negative scale cancel
    // out.
    draw.flipX = _flipX != (worldSize.x < 0.0f);
    draw.flipY = _flipY != (worldSize.y < 0.0f);
    draw.color = _color;
    draw.effects = MaterialEffects::Resolve(_material, _block);
    list.commands.emplace_back(std::move(draw));
}

}  // namespace Quillbarrow::Engine
