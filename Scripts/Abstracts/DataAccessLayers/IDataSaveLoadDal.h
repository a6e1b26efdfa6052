#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Scripts/Concretes/DataAccessLayers/SavedRecordText.h"

namespace Quillbarrow::Abstracts::DataAccessLayers {

// The only way to the player's saved store: one JSON text per key.
class IDataSaveLoadDal {
public:
    virtual ~IDataSaveLoadDal() = default;

    template <class T>
    void SaveData(std::string_view key, const T& value) {
        SaveText(key, Quillbarrow::DataAccessLayers::SavedRecordText::Write(value));
    }
    // The stored record; every field zero when the key is absent or its text is damaged.
    template <class T>
    [[nodiscard]] T LoadData(std::string_view key) {
        return LoadData<T>(key, T{});
    }
    // The stored record; the fallback when the key is absent or its text is damaged.
    template <class T>
    [[nodiscard]] T LoadData(std::string_view key, T fallback) {
        return Quillbarrow::DataAccessLayers::SavedRecordText::Read<T>(key, LoadText(key),
                                                                       std::move(fallback));
    }
    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteData(std::string_view key) = 0;

    // The stored text itself, for the service in front of this layer.
    virtual void SaveText(std::string_view key, const std::string& text) = 0;
    [[nodiscard]] virtual std::optional<std::string> LoadText(std::string_view key) const = 0;
};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
