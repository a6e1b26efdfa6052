#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Scripts/Abstracts/Services/IColorService.h"

namespace Quillbarrow::Managers {

// The colour of each card level, as authored.
class ColorManager final : public Engine::Component, public Abstracts::Services::IColorService {
public:
    ColorManager() = default;
    explicit ColorManager(std::vector<Models::ColorModel> colorModels)
        : _colorModels(std::move(colorModels)) {}

    // The models of a content file ({"_colorModels": [{"ColorName", "Color"}]}); bad entries are
    // reported with the file and field and skipped.
    [[nodiscard]] static std::vector<Models::ColorModel> ReadColorModels(const std::string& text,
                                                                         const std::string& file);

    [[nodiscard]] Models::ColorModel GetColorModelByColorName(
        Enums::ColorName colorName) const override;
    [[nodiscard]] Engine::Color GetColorByColorName(Enums::ColorName colorName) const override;

private:
    std::vector<Models::ColorModel> _colorModels;
};

}  // namespace Quillbarrow::Managers
