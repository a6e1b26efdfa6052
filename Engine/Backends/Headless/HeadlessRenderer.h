#pragma once

#include <string_view>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/IRenderBackend.h"

namespace Quillbarrow::Engine {

// Draws nothing: keeps the last frame's draw list so tests can ask what was drawn.
class HeadlessRenderer final : public IRenderBackend {
public:
    void Draw(const DrawList& list, const SpriteLibrary& sprites) override;
    void Present() override { ++_presented; }

    [[nodiscard]] const DrawList& LastFrame() const { return _last; }
    [[nodiscard]] int FramesDrawn() const { return _drawn; }
    [[nodiscard]] int FramesPresented() const { return _presented; }

    [[nodiscard]] std::vector<SpriteDraw> Sprites() const;
    [[nodiscard]] std::vector<SpriteDraw> SpritesOf(SpriteId sprite) const;
    [[nodiscard]] std::vector<TextDraw> Texts() const;
    // The first text drawn last frame that contains the fragment, or null.
    [[nodiscard]] const TextDraw* FindText(std::string_view fragment) const;

private:
    DrawList _last;
    int _drawn = 0;
    int _presented = 0;
};

}  // namespace Quillbarrow::Engine
