#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Enemies {

// Hands each destroyed enemy over to its kill flow and lets the world free its husk. A husk
// without a view still counts its death; without a manager the husks wait for one.
class EnemyCleanupSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _withView;
    Engine::Ecs::EntityQuery _withoutView;
};

}  // namespace Quillbarrow::Systems::Enemies
