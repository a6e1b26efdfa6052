#pragma once

#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/EnemyType.h"

namespace Quillbarrow::Models {

// The kind and colour of one enemy of a wave.
struct EnemyTypeModel {
    Enums::EnemyType EnemyType = Enums::EnemyType::None;
    Enums::ColorName ColorName = Enums::ColorName::None;
};

}  // namespace Quillbarrow::Models
