#pragma once

#include "Engine/Math/Color.h"
#include "Scripts/Concretes/Enums/ColorName.h"

namespace Quillbarrow::Models {

// The colour shown for one card level.
struct ColorModel {
    Enums::ColorName ColorName = Enums::ColorName::None;
    Engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Quillbarrow::Models
