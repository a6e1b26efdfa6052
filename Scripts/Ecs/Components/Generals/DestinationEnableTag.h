#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// Enabled while a one-target projectile still waits for its destination.
struct DestinationEnableTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Generals
