#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "Engine/Ecs/MultiHashMap.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine::Ecs {

// A multi-map from grid cells to values, rebuilt whole each time (a frame's cell cache). Values
// of one cell, and all values together, come back in the order they were written; rebuilding
// keeps the room gained.
//
// Layout: values and their cells in order, each value linked to the next one of its cell. The
// cells around the values sit in a dense window (a head per cell, found by index, no hash):
// the box of every cell, or that box cut down to a given field when stragglers would stretch it
// past a few cells per value. Cells outside the window fall back to a hash map.
template <class TValue>
class CellMultiMap {
public:
    explicit CellMultiMap(std::size_t capacity = 0) {
        _values.reserve(capacity);
        _cells.reserve(capacity);
        _next.reserve(capacity);
        _slots.reserve(capacity);
    }

    // Replaces every value: fill(values, cells) writes count values and the cell of each. The
    // field (from fieldLow to fieldHigh, both included) is where the window may stay when the
    // cells spread too far.
    template <class F>
    void Rebuild(std::size_t count, Int2 fieldLow, Int2 fieldHigh, F&& fill) {
        if (_values.size() < count) {
            _values.resize(count);
            _cells.resize(count);
            _next.resize(count);
            _slots.resize(count);
        }
        _count = count;
        fill(_values.data(), _cells.data());
        PlaceWindow(Box{fieldLow, fieldHigh});
        Link();
    }

    [[nodiscard]] std::size_t Count() const { return _count; }
    [[nodiscard]] bool IsEmpty() const { return _count == 0; }
    [[nodiscard]] std::size_t Capacity() const { return _values.capacity(); }

    // visit(value) for each value of the cell; a visitor that returns bool stops at false.
    template <class F>
    void ForEachValue(Int2 cell, F&& visit) const {
        const auto call = [&](std::int32_t index) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, const TValue&>, bool>) {
                return visit(_values[index]);
            } else {
                visit(_values[index]);
                return true;
            }
        };
        const std::size_t slot = _window.SlotOf(cell);
        if (slot == NoSlot) {
            _outside.ForEachValue(cell, call);
            return;
        }
        for (std::int32_t i = _heads[slot]; i >= 0 && call(i); i = _next[i]) {
        }
    }

    [[nodiscard]] std::size_t CountValues(Int2 cell) const {
        std::size_t count = 0;
        ForEachValue(cell, [&](const TValue&) { ++count; });
        return count;
    }

    // Every value, in order, into out (replacing its contents).
    void CopyValuesTo(std::vector<TValue>& out) const {
        out.assign(_values.begin(), _values.begin() + static_cast<std::ptrdiff_t>(_count));
    }

private:
    static constexpr std::size_t NoSlot = ~std::size_t{0};

    // The cells from low to high, both included.
    struct Box {
        Int2 low{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        Int2 high{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

        [[nodiscard]] Box Intersect(const Box& o) const {
            return {{std::max(low.x, o.low.x), std::max(low.y, o.low.y)},
                    {std::min(high.x, o.high.x), std::min(high.y, o.high.y)}};
        }
        [[nodiscard]] std::int64_t Width() const { return std::int64_t{high.x} - low.x + 1; }
        [[nodiscard]] std::int64_t Height() const { return std::int64_t{high.y} - low.y + 1; }
        // Saturates far below overflow: no window comes near it.
        [[nodiscard]] std::int64_t Area() const {
            constexpr std::int64_t side = std::int64_t{1} << 30;
            if (Width() <= 0 || Height() <= 0) {
                return 0;
            }
            return Width() > side || Height() > side ? side * side : Width() * Height();
        }
    };

    // Clearing the window's heads costs its area each rebuild, so it stays near the count.
    void PlaceWindow(const Box& field) {
        Box box;
        for (std::size_t i = 0; i < _count; ++i) {
            box.low = {std::min(box.low.x, _cells[i].x), std::min(box.low.y, _cells[i].y)};
            box.high = {std::max(box.high.x, _cells[i].x), std::max(box.high.y, _cells[i].y)};
        }
        const auto most = static_cast<std::int64_t>(256 + 4 * _count);
        if (box.Area() > most) {
            box = box.Intersect(field);
        }
        const bool usable = box.Area() > 0 && box.Area() <= most;
        _window = usable ? Window{box.low, static_cast<std::uint32_t>(box.Width()),
                                  static_cast<std::uint32_t>(box.Height())}
                         : Window{};
        _heads.assign(static_cast<std::size_t>(_window.width) * _window.height + 1, -1);
    }

    // Chains each value to the next of its cell, from the last value back, each put in front of
    // its cell's chain: no branch and no wait on the previous step (each stores its own index).
    // Values outside the window go to the hash map in order, and to a spare chain nobody reads.
    void Link() {
        _outside.Clear();
        const std::size_t spare = _heads.size() - 1;
        const Window window = _window;  // a copy: the stores below cannot reach it
        std::uint32_t* slots = _slots.data();
        const Int2* cells = _cells.data();
        for (std::size_t i = 0; i < _count; ++i) {
            const std::size_t slot = window.SlotOf(cells[i]);
            if (slot == NoSlot) {
                _outside.Add(cells[i], static_cast<std::int32_t>(i));
            }
            slots[i] = static_cast<std::uint32_t>(slot == NoSlot ? spare : slot);
        }
        std::int32_t* heads = _heads.data();
        std::int32_t* next = _next.data();
        for (std::size_t i = _count; i-- > 0;) {
            next[i] = heads[slots[i]];
            heads[slots[i]] = static_cast<std::int32_t>(i);
        }
    }

    // The dense cells: width by height from low.
    struct Window {
        Int2 low{};
        std::uint32_t width = 0;
        std::uint32_t height = 0;

        // Unsigned differences: a cell left of or below the window wraps to a large column or
        // row.
        [[nodiscard]] std::size_t SlotOf(Int2 cell) const {
            const std::uint32_t column =
                static_cast<std::uint32_t>(cell.x) - static_cast<std::uint32_t>(low.x);
            const std::uint32_t row =
                static_cast<std::uint32_t>(cell.y) - static_cast<std::uint32_t>(low.y);
            if (column >= width || row >= height) {
                return NoSlot;
            }
            return static_cast<std::size_t>(row) * width + column;
        }
    };

    std::vector<TValue> _values;        // the first _count are live, in order
    std::vector<Int2> _cells;           // the cell of each value
    std::vector<std::int32_t> _next;    // the next value of the same window cell, or -1
    std::vector<std::int32_t> _heads;   // the first value of each window cell, row by row
    std::vector<std::uint32_t> _slots;  // the window cell of each value, while linking
    MultiHashMap<Int2, std::int32_t> _outside;
    std::size_t _count = 0;
    Window _window;
};

}  // namespace Quillbarrow::Engine::Ecs
