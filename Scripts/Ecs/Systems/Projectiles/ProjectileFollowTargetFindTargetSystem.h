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

// Aims every follow-target projectile at the nearest cached enemy, anew each frame. With the cache
// empty while enemies exist (an enemy made after this frame's rebuild), the projectile is spent.
class ProjectileFollowTargetFindTargetSystem final : public Engine::Ecs::SystemBase {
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
