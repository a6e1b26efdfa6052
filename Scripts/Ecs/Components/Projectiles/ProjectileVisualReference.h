#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Controllers {
class ProjectileVisualController;
}

namespace Quillbarrow::Components::Projectiles {

// The pooled view that draws this projectile; outlives the entity until the view is handed back.
struct ProjectileVisualReference {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::ManagedCleanup;

    Engine::Ref<Controllers::ProjectileVisualController> Reference{};
};

}  // namespace Quillbarrow::Components::Projectiles
