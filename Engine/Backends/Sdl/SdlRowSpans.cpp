#include "Engine/Backends/Sdl/SdlRowSpans.h"

#include <limits>

namespace Quillbarrow::Engine {

SdlRowSpans SdlRowSpans::Of(const PixelImage& image) {
    SdlRowSpans spans;
    if (image.Empty() || image.width > std::numeric_limits<std::int16_t>::max()) {
        return spans;
    }
    spans.visible.resize(static_cast<std::size_t>(image.height));
    spans.opaque.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        int first = image.width;
        int last = -1;
        int runStart = 0;
        Span best;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t alpha = PixelImage::Alpha(image.At(x, y));
            if (alpha > 0) {
                first = first < x ? first : x;
                last = x;
            }
            if (alpha < 255) {
                runStart = x + 1;
            } else if (x + 1 - runStart > best.end - best.begin) {
                best = {static_cast<std::int16_t>(runStart), static_cast<std::int16_t>(x + 1)};
            }
        }
        const auto row = static_cast<std::size_t>(y);
        spans.visible[row] = {static_cast<std::int16_t>(first),
                              static_cast<std::int16_t>(last + 1)};
        spans.opaque[row] = best;
    }
    return spans;
}

}  // namespace Quillbarrow::Engine
