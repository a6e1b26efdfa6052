#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Grids {
class GridCacheSystem;
}

namespace Quillbarrow::Systems::Projectiles {

// Explodes an explosive projectile: a one-target explosive as soon as its damage is on, a
// free-flying one once it touches an enemy. The blast hits every cached enemy of the nine cells
// around it within the blast distance, once each, and asks for one effect at the projectile. With
// no enemy cached at all it is spent at once, with its effect. Paused projectiles do not explode.
class PlayerProjectileExplosiveDamageSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr float ContactDistanceSquared = 0.3f;
    static constexpr float BlastDistanceSquared = 2.5f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Grids::GridCacheSystem* _gridSystemHandle = nullptr;
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
