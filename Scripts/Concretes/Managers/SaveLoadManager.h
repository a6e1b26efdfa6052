/*
 * Puts the save and load service in front of a data-access object. It keeps no saved text of its
 * own, so a load after a save asks the layer again.
 */
#pragma once

#include "Scripts/Abstracts/DataAccessLayers/IDataSaveLoadDal.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"

namespace Quillbarrow::Managers {

// Forwards every call unchanged to the data-access layer.
class SaveLoadManager final : public Abstracts::Services::ISaveLoadService {
public:
    // The layer is borrowed: it must outlive this manager, since saves, loads, key checks and
    // deletions go through the stored pointer.
    explicit SaveLoadManager(Abstracts::DataAccessLayers::IDataSaveLoadDal& dataSaveLoadDal)
        : _dataSaveLoadDal(&dataSaveLoadDal) {}

    [[nodiscard]] bool HasKeyAvailable(std::string_view key) const override {
        return _dataSaveLoadDal->HasKey(key);
    }
    void DeleteData(std::string_view name) override { _dataSaveLoadDal->DeleteData(name); }
    // The token comes from this manager's own member, not from the layer below.
    [[nodiscard]] Engine::LifetimeToken Lifetime() const override { return _lifetime.Token(); }
    void SaveTextProcess(std::string_view key, const std::string& text) override {
        _dataSaveLoadDal->SaveText(key, text);
    }
    [[nodiscard]] std::optional<std::string> LoadTextProcess(std::string_view key) const override {
        return _dataSaveLoadDal->LoadText(key);
    }

private:
    Abstracts::DataAccessLayers::IDataSaveLoadDal* _dataSaveLoadDal;
    Engine::Lifetime _lifetime;
};

}  // namespace Quillbarrow::Managers
