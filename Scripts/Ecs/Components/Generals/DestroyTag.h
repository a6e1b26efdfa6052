#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// Enabled: the entity is destroyed in this frame's presentation group.
struct DestroyTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Generals
