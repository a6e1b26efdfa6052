#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Generals {

// Gives every entity that takes part in play and pause, and has neither tag enabled, both tags,
// enabled: it counts as paused until the game-state bridge switches it.
class InitForAllSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _newEntities;
};

}  // namespace Quillbarrow::Systems::Generals
