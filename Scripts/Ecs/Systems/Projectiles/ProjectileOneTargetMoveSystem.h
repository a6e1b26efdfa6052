#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Steps one-target projectiles towards their fixed destination and enables their damage once
// within reach. A projectile still waiting for its destination holds still: it has nowhere to go.
class ProjectileOneTargetMoveSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
