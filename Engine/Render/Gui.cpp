/*
 * Copies the text and style into a TextDraw and queues it on the render module, so the caller's
 * text need only live for the call. Empty text queues nothing.
 */
#include "Engine/Render/Gui.h"

#include <string>

#include "Engine/Render/RenderModule.h"

namespace Quillbarrow::Engine {

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    RenderModule* module = RenderModule::Find();
    if (!module || text.empty()) {
        return;
    }
    TextDraw label;
    label.text = std::string(text);
    label.fontSize = style.fontSize;
    label.color = style.textColor;
    label.rect = {rect.x, rect.y, rect.width, rect.height};
    label.alignment = style.alignment;
    label.wrap = style.wordWrap;
    module->QueueLabel(std::move(label));
}

}  // namespace Quillbarrow::Engine
