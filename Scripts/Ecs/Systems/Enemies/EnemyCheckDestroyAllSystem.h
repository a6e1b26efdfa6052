#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Copies the destroy-all flag into each enemy's cleanup data, so an enemy cleared with the battle
// hands its view back at once, without death or reward.
class EnemyCheckDestroyAllSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _enemies;
};

}  // namespace Quillbarrow::Systems::Enemies
