#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Moves every projectile's view to its entity's position and cell, every frame, paused or not.
class ProjectileVisualMoveSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
