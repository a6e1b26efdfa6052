#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Lends each new projectile a pooled view of its name, in its spawn frame. Without a projectile
// manager (a world with no battle scene) or a view for the name, it flies unseen.
class ProjectileVisualSetSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _newProjectiles;
};

}  // namespace Quillbarrow::Systems::Projectiles
