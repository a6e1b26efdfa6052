#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Grids {
class GridCacheSystem;
}

namespace Quillbarrow::Systems::Projectiles {

// Hits every cached enemy of the nine cells around a continuous projectile that lies within its
// band, every frame, and asks for a hit effect on each. The damage is a rate: its value per frame
// at 60 frames a second, scaled by the frame time, so a shot hurts alike at any frame rate.
// Paused projectiles deal none.
class PlayerContinueProjectileDamageSystem final : public Engine::Ecs::SystemBase {
public:
    static constexpr float BandHalfWidth = 1.5f;
    static constexpr float BandHalfHeight = 0.2f;
    static constexpr float ReferenceFrameTime = 1.0f / 60.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Grids::GridCacheSystem* _gridSystemHandle = nullptr;
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
