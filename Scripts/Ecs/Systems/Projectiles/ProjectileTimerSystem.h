#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Ages playing projectiles by the frame time and marks for destruction each one that reaches its
// lifetime. Paused projectiles do not age.
class ProjectileTimerSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _projectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
