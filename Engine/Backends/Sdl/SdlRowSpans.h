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

    std::vector<Span> visible;
    std::vector<Span> opaque;

    [[nodiscard]] bool Known() const { return !visible.empty(); }
    // Unknown (empty) for an empty image or one too wide to index.
    [[nodiscard]] static SdlRowSpans Of(const PixelImage& image);
};

}  // namespace Quillbarrow::Engine
