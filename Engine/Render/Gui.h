#pragma once

#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Render/TextAlignment.h"

namespace Quillbarrow::Engine {

// Immediate-mode GUI rectangles are in screen pixels from the top-left corner, y down.
struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct GuiStyle {
    int fontSize = 16;
    Color textColor = Color::White();
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wordWrap = false;
};

// Call from OnGUI: each call draws once, in the debug overlay above the world and the UI. Text
// that does not fit its rectangle overflows it rather than being cut.
class Gui {
public:
    static void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
};

}  // namespace Quillbarrow::Engine
