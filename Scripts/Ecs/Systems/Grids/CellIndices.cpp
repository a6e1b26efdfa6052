#include "Scripts/Ecs/Systems/Grids/CellIndices.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace Quillbarrow::Systems::Grids {

namespace {

// Four lanes, the width of both SSE2 and NEON registers. Each lane does the scalar formula's
// operations in the same order, and IEEE division rounds the same in a lane as alone.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

Float4 Splat(float value) {
    return Float4{value, value, value, value};
}
Int4 Splat(std::int32_t value) {
    return Int4{value, value, value, value};
}
// Lanes of a where mask is set, else of b.
Int4 Select(Int4 mask, Int4 a, Int4 b) {
    return (mask & a) | (~mask & b);
}

// Floor to int as GridCacheSystem::FloorToCell does: outside the int range (or NaN) the far end,
// the minimum below zero and the maximum otherwise.
Int4 FloorToCells(Float4 value) {
    const Float4 limit = Splat(2147483648.0f);
    const Int4 inRange = (value >= -limit) & (value < limit);
    // Out-of-range lanes zeroed, so that converting them is defined.
    const auto safe = std::bit_cast<Float4>(std::bit_cast<Int4>(value) & inRange);
    const Int4 truncated = __builtin_convertvector(safe, Int4);
    // A true comparison is -1: one lower where truncation rounded a negative value up.
    const Int4 floored = truncated + (__builtin_convertvector(truncated, Float4) > safe);
    const Int4 farEnd = Select(value < Splat(0.0f), Splat(std::numeric_limits<int>::min()),
                               Splat(std::numeric_limits<int>::max()));
    return Select(inRange, floored, farEnd);
}

struct Grid4 {
    Float4 startX;
    Float4 startY;
    Float4 size;
};

// Four values' cells.
void CellsOfFour(const EnemyGridData* values, const Grid4& grid, Engine::Int2* cells) {
    const Float4 x{values[0].Position.x, values[1].Position.x, values[2].Position.x,
                   values[3].Position.x};
    const Float4 y{values[0].Position.y, values[1].Position.y, values[2].Position.y,
                   values[3].Position.y};
    const Int4 column = FloorToCells((x - grid.startX) / grid.size + Splat(0.5f));
    const Int4 row = FloorToCells((y - grid.startY) / grid.size + Splat(0.5f));
    for (int i = 0; i < 4; ++i) {
        cells[i] = Engine::Int2{column[i], row[i]};
    }
}

}  // namespace

void CellIndicesOf(const EnemyGridData* values, std::size_t count,
                   const Components::Grids::NodeSpawnData& grid, Engine::Int2* cells) {
    const Grid4 grid4{Splat(grid.StartPosition.x), Splat(grid.StartPosition.y),
                      Splat(grid.CellSize)};
    std::size_t first = 0;
    for (; first + 4 <= count; first += 4) {
        CellsOfFour(values + first, grid4, cells + first);
    }
    if (first < count) {
        // The last few through a padded copy.
        EnemyGridData rest[4]{};
        Engine::Int2 restCells[4];
        std::copy(values + first, values + count, rest);
        CellsOfFour(rest, grid4, restCells);
        std::copy(restCells, restCells + (count - first), cells + first);
    }
}

}  // namespace Quillbarrow::Systems::Grids
