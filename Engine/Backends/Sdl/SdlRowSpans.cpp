/*
 * Scans an image's alpha once to record, for each row, the columns that show and the longest
 * opaque run. From those runs it then grows a solid rectangle outward from the middle row.
 */
#include "Engine/Backends/Sdl/SdlRowSpans.h"

#include <limits>

namespace Quillbarrow::Engine {

namespace {

SdlRowSpans::Box InteriorOf(const std::vector<SdlRowSpans::Span>& opaque) {
    const int rows = static_cast<int>(opaque.size());
    const SdlRowSpans::Span middle = opaque[static_cast<std::size_t>(rows / 2)];
    if (middle.Empty()) {
        return {};
    }
    const auto holds = [&](int row) {
        const SdlRowSpans::Span run = opaque[static_cast<std::size_t>(row)];
        return run.begin <= middle.begin && middle.end <= run.end;
    };
    int top = rows / 2;
    // Stops at the first row that does not cover the middle run, so the box holds no translucent
    // pixel.
    while (top > 0 && holds(top - 1)) {
        --top;
    }
    int bottom = rows / 2 + 1;
    while (bottom < rows && holds(bottom)) {
        ++bottom;
    }
    return {middle.begin, top, middle.end - middle.begin, bottom - top};
}

}  // namespace

SdlRowSpans SdlRowSpans::Of(const PixelImage& image) {
    SdlRowSpans spans;
    // Spans store columns in 16 bits, and an end can equal the width.
    if (image.Empty() || image.width > std::numeric_limits<std::int16_t>::max()) {
        return spans;
    }
    spans.visible.resize(static_cast<std::size_t>(image.height));
    spans.opaque.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // A row with nothing visible keeps these values and ends up as begin = width, end = 0,
        // which counts as empty.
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
                // The next run can start only after this pixel. For alphas 255, 255, 0, 255, 255,
                // 255 the best run goes from {0, 2} to {3, 6}; on a tie the first run stays.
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
    spans.interior = InteriorOf(spans.opaque);
    return spans;
}

}  // namespace Quillbarrow::Engine
