#pragma once

#include <cstdint>

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Generals {

// One stored seed of the enemy spawner.
struct RandomSeedBuffer {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Buffer;

    std::uint32_t Seed = 0;
};

}  // namespace Quillbarrow::Components::Generals
