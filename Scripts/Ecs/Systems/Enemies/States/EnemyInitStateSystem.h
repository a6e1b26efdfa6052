#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Gives each new enemy its five state tags with only Idle enabled, whatever the game state.
class EnemyInitStateSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _newEnemies;
};

}  // namespace Quillbarrow::Systems::Enemies::States
