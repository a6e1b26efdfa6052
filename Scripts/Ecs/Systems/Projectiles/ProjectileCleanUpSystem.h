#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Systems::Projectiles {

// Hands the views of the projectiles destroyed this frame back to their pools and lets the
// husks go. A husk that never got a view goes too, so none is left behind.
class ProjectileCleanUpSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ecs::EntityQuery _withView;
    Engine::Ecs::EntityQuery _withoutView;
};

}  // namespace Quillbarrow::Systems::Projectiles
