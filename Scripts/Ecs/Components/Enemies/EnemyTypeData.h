#pragma once

#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/EnemyType.h"

namespace Quillbarrow::Components::Enemies {

// The enemy's type and colour.
struct EnemyTypeData {
    Enums::EnemyType EnemyType = Enums::EnemyType::None;
    Enums::ColorName ColorName = Enums::ColorName::None;
};

}  // namespace Quillbarrow::Components::Enemies
