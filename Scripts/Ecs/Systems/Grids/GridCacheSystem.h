#pragma once

#include <limits>

#include "Engine/Ecs/CellMultiMap.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Engine/Math/Float3.h"
#include "Engine/Math/Int2.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"

namespace Quillbarrow::Systems::Grids {

// Rebuilds, at the start of every frame, the map from each grid cell to the enemies standing in
// it, and writes each enemy's cell. Paused enemies and far-off stragglers are cached too; husks,
// having no transform, are not.
class GridCacheSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr std::size_t InitialCapacity = 60;

    // The cell of a position: the grid point nearest on x and y, exact halves rounding up.
    [[nodiscard]] static Engine::Int2 CellIndexOf(Engine::Float3 position,
                                                  const Components::Grids::NodeSpawnData& grid) {
        return {FloorToCell((position.x - grid.StartPosition.x) / grid.CellSize + 0.5f),
                FloorToCell((position.y - grid.StartPosition.y) / grid.CellSize + 0.5f)};
    }

    // Read-only for everyone but this system.
    Engine::Ecs::CellMultiMap<EnemyGridData> GridCache{InitialCapacity};

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // Converting a float outside the int range is undefined; such a position (or a NaN) is a
    // fault elsewhere and lands in a far cell instead.
    static int FloorToCell(float value) {
        constexpr float limit = 2147483648.0f;  // 2^31
        if (!(value >= -limit && value < limit)) {
            return value < 0.0f ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
        // Truncation, one lower for negative non-integers: floor without a libm call.
        const int truncated = static_cast<int>(value);
        return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
    }

    Engine::Ecs::EntityQuery _enemies;
    Engine::Ecs::EntityQuery _grid;
};

}  // namespace Quillbarrow::Systems::Grids
