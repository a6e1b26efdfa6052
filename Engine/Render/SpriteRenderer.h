#pragma once

#include <optional>

#include "Engine/Math/Color.h"
#include "Engine/Math/Float2.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Quillbarrow::Engine {

// Draws a sprite at its object's transform, tinted, optionally flipped, at a draw size in world
// units (the sprite's own size unless set). Material parameters come from the renderer's own
// material, overridden by its property block.
class SpriteRenderer : public Renderer {
public:
    [[nodiscard]] const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite& sprite) { _sprite = sprite; }
    [[nodiscard]] Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    [[nodiscard]] Float2 Size() const;
    void SetSize(Float2 worldSize) { _size = worldSize; }

    // The per-renderer parameter block: read it out, change it, write it back.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    // This renderer's own material instance; changing it affects no other renderer.
    [[nodiscard]] MaterialPropertyBlock& Material() { return _material; }
    [[nodiscard]] const MaterialPropertyBlock& Material() const { return _material; }

    void AppendDraws(const CameraView& view, DrawList& list) const override;

private:
    Engine::Sprite _sprite;
    Engine::Color _color = Engine::Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Float2> _size;
    MaterialPropertyBlock _block;
    MaterialPropertyBlock _material;
};

}  // namespace Quillbarrow::Engine
