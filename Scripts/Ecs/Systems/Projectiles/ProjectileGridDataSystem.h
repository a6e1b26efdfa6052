#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Writes, at the start of every frame, the grid cell each projectile stands in, by the cell
// formula of the enemy cell cache. Paused projectiles too, from their unchanged positions.
class ProjectileGridDataSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _projectiles;
    Engine::Ecs::EntityQuery _grid;
};

}  // namespace Quillbarrow::Systems::Projectiles
