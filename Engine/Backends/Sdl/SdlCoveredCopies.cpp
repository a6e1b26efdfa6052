/*
 * Finds which copies of a frame need no drawing and which parts of the frame need a clear. Mark
 * walks the copies from last to first, tests each against the covers already filed in a grid of
 * square tiles, and files it as a cover itself if it can hide others. The wide covers are then
 * taken off the frame row by row, which leaves the uncovered rectangles. The pointer to the
 * caller's copies is held only while Mark runs.
 */
#include "Engine/Backends/Sdl/SdlCoveredCopies.h"

#include <algorithm>

namespace Quillbarrow::Engine {

namespace {

// The columns of one target row where the copy shows, within the frame; empty when none.
SdlRowSpans::Span ShownIn(const SdlCoveredCopies::Copy& copy, int y, SDL_Rect frame) {
    int begin = copy.rect.x;
    int end = copy.rect.x + copy.rect.w;
    if (copy.spans) {
        // Indexed from the image's top, so y must lie within copy.rect; FirstRow and EndRow keep
        // Covered to that.
        const SdlRowSpans::Span row =
            copy.spans->visible[static_cast<std::size_t>(y - copy.rect.y)];
        begin = copy.rect.x + row.begin;
        end = copy.rect.x + row.end;
    }
    begin = std::max(begin, frame.x);
    end = std::min(end, frame.x + frame.w);
    if (end <= begin) {
        return {};
    }
    return {static_cast<std::int16_t>(begin), static_cast<std::int16_t>(end)};
}

// Whether the cover's opaque run on a target row holds the columns.
bool Hides(const SdlCoveredCopies::Copy& cover, int y, SdlRowSpans::Span columns) {
    const int row = y - cover.rect.y;
    if (row < 0 || row >= cover.rect.h) {
        return false;
    }
    // Spans are half-open: a cover at x 100 with a run of 5 to 50 holds 105 to 150, so columns 110
    // to 150 are hidden and 110 to 151 are not.
    const SdlRowSpans::Span run = cover.spans->opaque[static_cast<std::size_t>(row)];
    return !run.Empty() && cover.rect.x + run.begin <= columns.begin &&
           columns.end <= cover.rect.x + run.end;
}

int FirstRow(const SDL_Rect& rect, SDL_Rect frame) {
    return std::max(rect.y, frame.y);
}

int EndRow(const SDL_Rect& rect, SDL_Rect frame) {
    return std::min(rect.y + rect.h, frame.y + frame.h);
}

}  // namespace

void SdlCoveredCopies::Mark(std::vector<Copy>& copies, SDL_Rect frame) {
    _copies = &copies;
    _columns = (frame.w + TileSide - 1) / TileSide;
    const int rows = (frame.h + TileSide - 1) / TileSide;
    _tiles.resize(static_cast<std::size_t>(std::max(0, _columns * rows)));
    for (std::vector<int>& tile : _tiles) {
        tile.clear();
    }
    _wide.clear();
    // Backwards, so the tiles hold only covers drawn later than the copy being judged.
    for (int i = static_cast<int>(copies.size()) - 1; i >= 0; --i) {
        Copy& copy = copies[static_cast<std::size_t>(i)];
        if (!copy.placed) {
            continue;
        }
        SDL_Rect shown;
        // A hidden copy is not filed as a cover: outside the frame it has no tiles, and whatever
        // it would hide, the cover over it hides as well.
        copy.hidden = !SDL_IntersectRect(&copy.rect, &frame, &shown) || Covered(copy, frame);
        if (!copy.hidden && copy.covers && copy.spans) {
            AddCover(i, frame);
            if (copy.rect.w * WideShare >= frame.w) {
                _wide.push_back(i);
            }
        }
    }
    FindUncovered(frame);
    _copies = nullptr;
}

bool SdlCoveredCopies::Covered(const Copy& copy, SDL_Rect frame) const {
    int y = FirstRow(copy.rect, frame);
    const int end = EndRow(copy.rect, frame);
    SdlRowSpans::Span first;
    for (; y < end && first.Empty(); ++y) {
        first = ShownIn(copy, y, frame);
    }
    if (first.Empty()) {
        return true;  // nothing of it shows in the frame
    }
    // The loop has stepped one past the row it found. A cover that hides the whole copy must also
    // hide that row's first shown pixel, so the covers of that one tile are the only candidates.
    // One cover has to do it alone; two that hide half each do not count.
    --y;
    for (const int index : TileAt(first.begin, y, frame)) {
        const Copy& cover = (*_copies)[static_cast<std::size_t>(index)];
        bool hidden = true;
        for (int row = y; row < end && hidden; ++row) {
            const SdlRowSpans::Span columns = ShownIn(copy, row, frame);
            hidden = columns.Empty() || Hides(cover, row, columns);
        }
        if (hidden) {
            return true;
        }
    }
    return false;
}

void SdlCoveredCopies::AddCover(int index, SDL_Rect frame) {
    const Copy& cover = (*_copies)[static_cast<std::size_t>(index)];
    SDL_Rect shown;
    SDL_IntersectRect(&cover.rect, &frame, &shown);
    // Mark files only copies that show, so shown is not empty. The last pixel, not the end, picks
    // the last tile: x 60 and width 10 reach pixel 69, so tiles 0 and 1.
    const int left = (shown.x - frame.x) / TileSide;
    const int right = (shown.x + shown.w - 1 - frame.x) / TileSide;
    const int top = (shown.y - frame.y) / TileSide;
    const int bottom = (shown.y + shown.h - 1 - frame.y) / TileSide;
    for (int ty = top; ty <= bottom; ++ty) {
        for (int tx = left; tx <= right; ++tx) {
            _tiles[static_cast<std::size_t>(ty * _columns + tx)].push_back(index);
        }
    }
}

// Row by row, the columns left once every wide cover's opaque run is taken away; rows alike
// one after another make one rectangle.
void SdlCoveredCopies::FindUncovered(SDL_Rect frame) {
    _uncovered.clear();
    _lastRow.clear();
    std::size_t open = 0;  // _uncovered's rectangles from here on continue down to this row
    for (int y = frame.y; y < frame.y + frame.h; ++y) {
        _row.assign(
            1, {static_cast<std::int16_t>(frame.x), static_cast<std::int16_t>(frame.x + frame.w)});
        for (const int index : _wide) {
            const Copy& cover = (*_copies)[static_cast<std::size_t>(index)];
            const int row = y - cover.rect.y;
            if (row < 0 || row >= cover.rect.h) {
                continue;
            }
            const SdlRowSpans::Span run = cover.spans->opaque[static_cast<std::size_t>(row)];
            if (run.Empty()) {
                continue;
            }
            const int from = cover.rect.x + run.begin;
            const int to = cover.rect.x + run.end;
            // Each span keeps what lies left and right of the run: 0 to 1000 less 200 to 600
            // leaves 0 to 200 and 600 to 1000. A span clear of the run passes through whole by one
            // of the two branches.
            _cut.clear();
            for (const SdlRowSpans::Span columns : _row) {
                if (from > columns.begin) {
                    _cut.push_back({columns.begin,
                                    static_cast<std::int16_t>(std::min<int>(columns.end, from))});
                }
                if (to < columns.end) {
                    _cut.push_back(
                        {static_cast<std::int16_t>(std::max<int>(columns.begin, to)), columns.end});
                }
            }
            std::erase_if(_cut, [](SdlRowSpans::Span span) { return span.Empty(); });
            _row.swap(_cut);
        }
        const bool same = _row.size() == _lastRow.size() &&
                          std::equal(_row.begin(), _row.end(), _lastRow.begin(),
                                     [](SdlRowSpans::Span a, SdlRowSpans::Span b) {
                                         return a.begin == b.begin && a.end == b.end;
                                     });
        if (same) {
            // Only the rectangles of the latest distinct row grow; those before open are finished.
            for (std::size_t i = open; i < _uncovered.size(); ++i) {
                ++_uncovered[i].h;
            }
            continue;
        }
        open = _uncovered.size();
        for (const SdlRowSpans::Span columns : _row) {
            _uncovered.push_back({columns.begin, y, columns.end - columns.begin, 1});
        }
        _lastRow = _row;
    }
}

const std::vector<int>& SdlCoveredCopies::TileAt(int x, int y, SDL_Rect frame) const {
    const int column = (x - frame.x) / TileSide;
    const int row = (y - frame.y) / TileSide;
    return _tiles[static_cast<std::size_t>(row * _columns + column)];
}

}  // namespace Quillbarrow::Engine
