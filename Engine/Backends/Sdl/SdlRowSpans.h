#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/PixelImage.h"

namespace Quillbarrow::Engine {

// Where an image's pixels lie, row by row: the columns from its first to its last pixel that
// shows at all, and its longest run of fully opaque pixels, which hides whatever lies beneath.
struct SdlRowSpans {
    struct Span {
        std::int16_t begin = 0;
        std::int16_t end = 0;  // one past the last column; empty when not past begin

        [[nodiscard]] bool Empty() const { return end <= begin; }
    };

    // A rectangle of fully opaque pixels: the middle row's opaque run, as far up and down as
    // the rows hold it.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    std::vector<Span> visible;
    std::vector<Span> opaque;
    Box interior;

    [[nodiscard]] bool Known() const { return !visible.empty(); }
    // Unknown (empty) for an empty image or one too wide to index.
    [[nodiscard]] static SdlRowSpans Of(const PixelImage& image);
};

}  // namespace Quillbarrow::Engine
