#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Pushes each enemy's position, cell, shown state and health into its view every frame, paused
// or not.
class SetDataToEnemyVisualSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _enemies;
};

}  // namespace Quillbarrow::Systems::Enemies
