#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Players {

// Gives the wall its destroy flag, disabled, from its first simulated frame on.
class PlayerWallInitSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _walls;
};

}  // namespace Quillbarrow::Systems::Players
