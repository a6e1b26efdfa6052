#pragma once

#include "Engine/Ecs/ComponentKind.h"
#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/EnemyType.h"

namespace Quillbarrow::Components::Enemies {

// One enemy of the wave, in release order.
struct EnemySpawnDataBuffer {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Buffer;

    Enums::EnemyType EnemyType = Enums::EnemyType::None;
    Enums::ColorName ColorName = Enums::ColorName::None;
};

}  // namespace Quillbarrow::Components::Enemies
