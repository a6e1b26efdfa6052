#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Float2.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextAlignment.h"

namespace Quillbarrow::Engine {

// A text drawn in the world pass, in a box of world units centred on its object, sorted with the
// sprites. The font size is in world units too (a line's height), so the text grows with its
// object's scale.
class TextRenderer : public Renderer {
public:
    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    [[nodiscard]] Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float worldHeight) { _fontSize = worldHeight; }
    [[nodiscard]] Float2 BoxSize() const { return _box; }
    void SetBoxSize(Float2 worldSize) { _box = worldSize; }
    [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

    void AppendDraws(const CameraView& view, DrawList& list) const override;

private:
    std::string _text;
    Engine::Color _color = Engine::Color::White();
    float _fontSize = 0.3f;
    Float2 _box{1.0f, 0.4f};
    TextAlignment _alignment = TextAlignment::MiddleCenter;
};

}  // namespace Quillbarrow::Engine
