#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IDataSaveLoadDal.h"

namespace Quillbarrow::Engine {
class Preferences;
}

namespace Quillbarrow::DataAccessLayers {

// Keeps the records in the runtime's preferences store, written through on every change.
class PlayerPrefsDataSaveLoadDal final : public Abstracts::DataAccessLayers::IDataSaveLoadDal {
public:
    explicit PlayerPrefsDataSaveLoadDal(Engine::Preferences& store) : _store(store) {}

    [[nodiscard]] bool HasKey(std::string_view key) const override;
    void DeleteData(std::string_view key) override;
    void SaveText(std::string_view key, const std::string& text) override;
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view key) const override;

private:
    Engine::Preferences& _store;
};

}  // namespace Quillbarrow::DataAccessLayers
