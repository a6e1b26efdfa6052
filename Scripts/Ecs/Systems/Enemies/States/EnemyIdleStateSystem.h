#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies::States {

// Sends a playing Idle enemy to Attack when it is within reach (showing Idle), else to Move.
class EnemyIdleStateSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _idle;
};

}  // namespace Quillbarrow::Systems::Enemies::States
