#pragma once

#include "Engine/Ecs/Entity.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Players {

// Reports each change of the wall's health as a PlayerHealthEvent, at most one a frame, after that
// frame's damage. Each new wall starts from its baked 0, so a battle's reports never depend on how
// the previous battle ended.
class PlayerSetHealthDataSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _currentHealth = 0.0f;
    Engine::Ecs::Entity _wallEntity{};
    Engine::Ecs::EntityQuery _wall;
};

}  // namespace Quillbarrow::Systems::Players
