#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Enemies::States {

// Enemy state Dying; only ever a filter.
struct DyingStateTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Enemies::States
