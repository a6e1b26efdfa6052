#pragma once

#include <cstdint>
#include <limits>

#include "Engine/Ecs/CellMultiMap.h"
#include "Engine/Math/Int2.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"

namespace Quillbarrow::Systems::Projectiles {

using EnemyCellCache = Engine::Ecs::CellMultiMap<Grids::EnemyGridData>;

// Visits the cached enemies of the 3x3 cells around a cell: the x offset outer, the y offset
// inner, each -1, 0, +1, and within a cell in the cache's order. A visitor that returns false
// ends the walk. Cells past the int range (a far-off position) are left out instead of wrapping.
template <class F>
void ForEachEnemyAround(const EnemyCellCache& cache, Engine::Int2 cell, F&& visit) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    bool going = true;
    for (int dx = -1; dx <= 1 && going; ++dx) {
        const std::int64_t x = static_cast<std::int64_t>(cell.x) + dx;
        if (x < low || x > high) {
            continue;
        }
        for (int dy = -1; dy <= 1 && going; ++dy) {
            const std::int64_t y = static_cast<std::int64_t>(cell.y) + dy;
            if (y < low || y > high) {
                continue;
            }
            cache.ForEachValue(Engine::Int2{static_cast<int>(x), static_cast<int>(y)},
                               [&](const Grids::EnemyGridData& enemy) {
                                   going = visit(enemy);
                                   return going;
                               });
        }
    }
}

}  // namespace Quillbarrow::Systems::Projectiles
