#pragma once

#include "Engine/Ecs/Entity.h"

namespace Quillbarrow::Components::Enemies {

// The enemy template to instantiate.
struct EnemySpawnEntityData {
    Engine::Ecs::Entity Entity{};
};

}  // namespace Quillbarrow::Components::Enemies
