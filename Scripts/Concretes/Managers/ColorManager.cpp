/*
 * Turns authored JSON into a list of level colours and answers lookups by level name from the list
 * the component holds.
 */
#include "Scripts/Concretes/Managers/ColorManager.h"

#include <algorithm>

#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Managers {

std::vector<Models::ColorModel> ColorManager::ReadColorModels(const std::string& text,
                                                              const std::string& file) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    std::vector<Models::ColorModel> models;
    for (const Helpers::ContentReader& entry : content.Array("_colorModels")) {
        Models::ColorModel model;
        model.ColorName = entry.Enum("ColorName", Enums::ColorName::None);
        model.Color = entry.Color("Color", Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
        // None is also the fallback passed to Enum above, so an entry with a missing or unknown
        // name ends up here and is dropped.
        if (model.ColorName == Enums::ColorName::None) {
            entry.Warn("ColorName", "names no level; the entry is skipped.");
            continue;
        }
        models.push_back(model);
    }
    return models;
}

// The first match wins if a level is listed twice. An unknown level gives a default-made model, so
// GetColorByColorName returns that model's colour and no error is raised.
Models::ColorModel ColorManager::GetColorModelByColorName(Enums::ColorName colorName) const {
    auto it = std::find_if(_colorModels.begin(), _colorModels.end(),
                           [&](const Models::ColorModel& m) { return m.ColorName == colorName; });
    return it == _colorModels.end() ? Models::ColorModel{} : *it;
}

Engine::Color ColorManager::GetColorByColorName(Enums::ColorName colorName) const {
    return GetColorModelByColorName(colorName).Color;
}

}  // namespace Quillbarrow::Managers
