#pragma once

#include <typeindex>

#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Models {

// Which pooled hit effect shows a hit of this name: the exact effect class, whose pool lends it.
struct ParticleModel {
    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
    std::type_index Template = typeid(void);
};

}  // namespace Quillbarrow::Models
