#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Enemies::States {

// Enemy state Move.
struct MoveStateTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Enemies::States
