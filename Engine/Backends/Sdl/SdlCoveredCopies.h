#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "Engine/Backends/Sdl/SdlRowSpans.h"

namespace Quillbarrow::Engine {

// For the software renderer, where every copy costs its pixels: a copy that lies wholly outside
// the frame, or whose every shown pixel one later copy paints over with fully opaque pixels, is
// not drawn. What is left on the frame is the same to the pixel.
class SdlCoveredCopies {
public:
    struct Copy {
        SDL_Rect rect{};                     // target pixels
        const SdlRowSpans* spans = nullptr;  // its image drawn unscaled at rect; null: all of rect
        bool placed = true;                  // false when its pixels are not known (turned)
        bool covers = false;  // unscaled, unturned, unflipped, at full alpha: hides its opaque run
        bool hidden = false;  // set by Mark
    };

    // Marks the hidden copies of one frame, given in drawing order.
    void Mark(std::vector<Copy>& copies, SDL_Rect frame);
    // After Mark: the rectangles of the frame that no wide cover paints over, which are all the
    // frame's clear needs to fill.
    [[nodiscard]] const std::vector<SDL_Rect>& Uncovered() const { return _uncovered; }

private:
    static constexpr int TileSide = 64;
    // Covers at least this share of the frame wide are taken off the clear; narrower ones
    // lie over those in practice and would only cost time.
    static constexpr int WideShare = 4;

    [[nodiscard]] bool Covered(const Copy& copy, SDL_Rect frame) const;
    void AddCover(int index, SDL_Rect frame);
    void FindUncovered(SDL_Rect frame);
    [[nodiscard]] const std::vector<int>& TileAt(int x, int y, SDL_Rect frame) const;

    const std::vector<Copy>* _copies = nullptr;
    std::vector<std::vector<int>> _tiles;  // the covers later in the frame over each tile
    int _columns = 0;
    std::vector<int> _wide;  // the covers drawn, wide ones
    std::vector<SDL_Rect> _uncovered;
    std::vector<SdlRowSpans::Span> _row;      // scratch: a row's uncovered columns
    std::vector<SdlRowSpans::Span> _lastRow;  // those of the row before
    std::vector<SdlRowSpans::Span> _cut;      // scratch: the row less one cover
};

}  // namespace Quillbarrow::Engine
