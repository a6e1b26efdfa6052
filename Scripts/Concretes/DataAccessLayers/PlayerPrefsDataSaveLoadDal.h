#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IDataSaveLoadDal.h"

namespace Quillbarrow::Engine {
class Preferences;
}

namespace Quillbarrow::DataAccessLayers {

// Keeps the records in the runtime's preferences store, written through on every change.
class PlayerPrefsDataSaveLoadDal final : public Abstracts::DataAccessLayers::IDataSaveLoadDal {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteData(std::string_view key) override;
    void SaveText(std::string_view key, const std::string& text) override;
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view key) const override;

private:
    // The runtime's store; null (with an error logged once) when the app set none up.
    [[nodiscard]] static Engine::Preferences* Store();
};

}  // namespace Quillbarrow::DataAccessLayers
