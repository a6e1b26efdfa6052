#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

// Gives the wall its destroy flag, disabled. Filled in by the wall health work; until then it only
// takes its place in the schedule.
class PlayerWallInitSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Players::PlayerTag>(); }
};

}  // namespace Quillbarrow::Systems::Players
