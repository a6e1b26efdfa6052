#pragma once

#include <typeindex>

#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Models {

// Which pooled view draws a projectile of this name: the exact view class, whose pool lends it.
struct ProjectileModel {
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
    std::type_index Template = typeid(void);
};

}  // namespace Quillbarrow::Models
