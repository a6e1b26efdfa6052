#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Gives each new enemy a view and its kind's stats, in its spawn frame, paused or not. Without an
// enemy manager the enemies wait, marked, until one exists.
class EnemySetVisualSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _newEnemies;
};

}  // namespace Quillbarrow::Systems::Enemies
