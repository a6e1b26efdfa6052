#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Enemies::States {

// Enemy state Damaged; only ever a filter.
struct DamagedStateTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Enemies::States
