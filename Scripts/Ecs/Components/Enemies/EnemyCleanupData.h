#pragma once

#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Enemies {

// Outlives the enemy: on destruction, hand the view back at once, without death animation or
// reward, when set.
struct EnemyCleanupData {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Cleanup;

    bool DestroyImmediately = false;
};

}  // namespace Quillbarrow::Components::Enemies
