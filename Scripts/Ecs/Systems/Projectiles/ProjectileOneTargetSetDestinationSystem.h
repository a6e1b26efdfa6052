#pragma once

#include <vector>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Systems/Grids/EnemyGridData.h"
#include "Scripts/Ecs/Systems/Projectiles/NearestEnemySearch.h"

namespace Quillbarrow::Systems::Grids {
class GridCacheSystem;
}

namespace Quillbarrow::Systems::Projectiles {

// Gives each waiting one-target projectile, once, the position the nearest cached enemy has now,
// and ends its wait. With the cache empty it keeps waiting and tries again next frame.
class ProjectileOneTargetSetDestinationSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Grids::GridCacheSystem* _gridSystemHandle = nullptr;
    Engine::Ecs::EntityQuery _projectiles;
    std::vector<Grids::EnemyGridData> _models;
    NearestEnemySearch _search;
};

}  // namespace Quillbarrow::Systems::Projectiles
