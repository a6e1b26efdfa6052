#pragma once

#include "Engine/Ecs/SystemBase.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Systems::Players {

// Reports each change of the wall's health. Filled in by the wall health work; until then it only
// takes its place in the schedule.
class PlayerSetHealthDataSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override { RequireForUpdate<Components::Players::PlayerTag>(); }
};

}  // namespace Quillbarrow::Systems::Players
