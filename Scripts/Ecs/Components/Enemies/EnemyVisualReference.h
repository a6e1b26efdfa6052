#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Controllers {
class EnemyVisualController;
}

namespace Quillbarrow::Components::Enemies {

// The pooled view that draws this enemy; outlives the entity until the view is handed back.
struct EnemyVisualReference {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::ManagedCleanup;

    Engine::Ref<Controllers::EnemyVisualController> Value{};
};

}  // namespace Quillbarrow::Components::Enemies
