#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// Enabled: the entity is paused.
struct PauseStateTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Generals
