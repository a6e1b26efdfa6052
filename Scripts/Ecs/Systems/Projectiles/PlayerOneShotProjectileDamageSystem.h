#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Grids {
class GridCacheSystem;
}

namespace Quillbarrow::Systems::Projectiles {

// Hits the first cached enemy, in the walk of the nine cells around it, that a one-shot
// projectile touches; the projectile is then spent. Paused projectiles deal none.
class PlayerOneShotProjectileDamageSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr float ContactDistanceSquared = 0.3f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Grids::GridCacheSystem* _gridSystemHandle = nullptr;
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
