#pragma once

#include "Scripts/Concretes/Models/ColorModel.h"

namespace Quillbarrow::Abstracts::Services {

// The colours of the card levels.
class IColorService {
public:
    virtual ~IColorService() = default;

    // The first model of that name; an all-zero model when there is none.
    [[nodiscard]] virtual Models::ColorModel GetColorModelByColorName(
        Enums::ColorName colorName) const = 0;
    // That model's colour; transparent black when there is none.
    [[nodiscard]] virtual Engine::Color GetColorByColorName(Enums::ColorName colorName) const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
