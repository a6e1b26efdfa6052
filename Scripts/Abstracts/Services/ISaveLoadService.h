#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/Lifetime.h"
#include "Scripts/Concretes/DataAccessLayers/SavedRecordText.h"

namespace Quillbarrow::Abstracts::Services {

// Saves and loads the game's records under preference keys. Loaders ask HasKeyAvailable first and
// apply their own default when the key is absent.
class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;

    template <class T>
    void SaveDataProcess(std::string_view key, const T& value) {
        SaveTextProcess(key, Quillbarrow::DataAccessLayers::SavedRecordText::Write(value));
    }
    template <class T>
    [[nodiscard]] T LoadDataProcess(std::string_view key) {
        return LoadDataProcess<T>(key, T{});
    }
    // The stored record; the fallback (with a warning) when its text is damaged.
    template <class T>
    [[nodiscard]] T LoadDataProcess(std::string_view key, T fallback) {
        return Quillbarrow::DataAccessLayers::SavedRecordText::Read<T>(key, LoadTextProcess(key),
                                                                       std::move(fallback));
    }
    [[nodiscard]] virtual bool HasKeyAvailable(std::string_view key) const = 0;
    virtual void DeleteData(std::string_view name) = 0;

    // Ends with the scene that made the service; holders outside the scene check it.
    [[nodiscard]] virtual Engine::LifetimeToken Lifetime() const = 0;

    virtual void SaveTextProcess(std::string_view key, const std::string& text) = 0;
    [[nodiscard]] virtual std::optional<std::string> LoadTextProcess(
        std::string_view key) const = 0;
};

}  // namespace Quillbarrow::Abstracts::Services
