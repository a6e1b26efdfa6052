/*
 * Stands in for a drawing backend in tests: a draw call stores a copy of its list, and the two
 * queries pick the sprite or the text commands out of the newest copy, keeping their drawing
 * order.
 */
#pragma once

#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/IRenderBackend.h"

namespace Quillbarrow::Tests {

// Keeps every frame's draw list.
class RecordingBackend final : public Engine::IRenderBackend {
public:
    void Draw(const Engine::DrawList& list, const Engine::SpriteLibrary&) override {
        frames.push_back(list);
    }
    void Present() override { ++presented; }

    [[nodiscard]] std::vector<Engine::SpriteDraw> Sprites() const {
        std::vector<Engine::SpriteDraw> sprites;
        // Looks at the newest frame alone; back() on an empty vector is undefined, so a frame must
        // have been drawn first.
        for (const auto& command : frames.back().commands) {
            if (const auto* sprite = std::get_if<Engine::SpriteDraw>(&command)) {
                sprites.push_back(*sprite);
            }
        }
        return sprites;
    }
    [[nodiscard]] std::vector<Engine::TextDraw> Texts() const {
        std::vector<Engine::TextDraw> texts;
        for (const auto& command : frames.back().commands) {
            if (const auto* text = std::get_if<Engine::TextDraw>(&command)) {
                texts.push_back(*text);
            }
        }
        return texts;
    }

    std::vector<Engine::DrawList> frames;
    int presented = 0;
};

}  // namespace Quillbarrow::Tests
