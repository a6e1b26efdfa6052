#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// Enabled: the entity is playing (when its pause tag is disabled).
struct PlayStateTag {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Enableable;
};

}  // namespace Quillbarrow::Components::Generals
