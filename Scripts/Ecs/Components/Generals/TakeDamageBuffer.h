#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// One hit that reached the entity since the last damage pass.
struct TakeDamageBuffer {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Buffer;

    float Damage = 0.0f;
};

}  // namespace Quillbarrow::Components::Generals
