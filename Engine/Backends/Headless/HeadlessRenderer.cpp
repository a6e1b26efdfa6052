/*
 * Keeps a copy of the latest draw list and answers questions by scanning it. Each Draw replaces
 * the list, so the queries see one frame only, and their results follow the order of its commands.
 */
#include "Engine/Backends/Headless/HeadlessRenderer.h"

namespace Quillbarrow::Engine {

void HeadlessRenderer::Draw(const DrawList& list, const SpriteLibrary&) {
    // A copy, so the queries do not depend on the caller's list afterwards.
    _last = list;
    ++_drawn;
}

std::vector<SpriteDraw> HeadlessRenderer::Sprites() const {
    std::vector<SpriteDraw> sprites;
    for (const DrawCommand& command : _last.commands) {
        if (const auto* sprite = std::get_if<SpriteDraw>(&command)) {
            sprites.push_back(*sprite);
        }
    }
    return sprites;
}

std::vector<SpriteDraw> HeadlessRenderer::SpritesOf(SpriteId id) const {
    std::vector<SpriteDraw> sprites;
    for (const SpriteDraw& sprite : Sprites()) {
        if (sprite.sprite == id) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

std::vector<TextDraw> HeadlessRenderer::Texts() const {
    std::vector<TextDraw> texts;
    for (const DrawCommand& command : _last.commands) {
        if (const auto* text = std::get_if<TextDraw>(&command)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

// The pointer leads into the stored list and must not be used after the next Draw; the vectors
// from the other queries are copies. An empty fragment matches the first text.
const TextDraw* HeadlessRenderer::FindText(std::string_view fragment) const {
    for (const DrawCommand& command : _last.commands) {
        if (const auto* text = std::get_if<TextDraw>(&command);
            text && text->text.find(fragment) != std::string::npos) {
            return text;
        }
    }
    return nullptr;
}

}  // namespace Quillbarrow::Engine
