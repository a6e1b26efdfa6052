#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Switches a playing, walking enemy to Attack (showing Idle) once its last step ended within
// reach; it stays where that step left it.
class EnemyCheckDestinationSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _walking;
};

}  // namespace Quillbarrow::Systems::Enemies::States
