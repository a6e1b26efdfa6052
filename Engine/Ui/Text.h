#pragma once

#include <string>
#include <string_view>

#include "Engine/Render/TextAlignment.h"
#include "Engine/Ui/Graphic.h"

namespace Quillbarrow::Engine {

// A text inside the rectangle. The backend rasterizes a text once and redraws the cached result
// until the text, its size or its wrapping changes.
class Text : public Graphic {
public:
    Text();

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    [[nodiscard]] TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    [[nodiscard]] bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    void AppendDraws(DrawList& list, float alpha, float screenHeight) const override;

private:
    std::string _text;
    int _fontSize = 24;
    TextAlignment _alignment = TextAlignment::MiddleCenter;
    bool _wrap = true;
};

}  // namespace Quillbarrow::Engine
