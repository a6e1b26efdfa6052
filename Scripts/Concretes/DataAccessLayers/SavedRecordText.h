#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonRecords.h"

namespace Quillbarrow::DataAccessLayers {

// A record may declare `bool IsValidRecord(const T&)` beside itself to reject values that parse
// but that the game cannot use (a negative balance, an enum value that names nothing).
template <class T>
concept ValidatedRecord = requires(const T& record) {
    { IsValidRecord(record) } -> std::convertible_to<bool>;
};

// The JSON text of saved records, and reading it back with a warning and a fallback for damage.
class SavedRecordText {
public:
    template <class T>
    [[nodiscard]] static std::string Write(const T& value) {
        return Engine::JsonRecords::Write(value);
    }

    // The record stored as text under key; the fallback when there is none or it is damaged.
    template <class T>
    [[nodiscard]] static T Read(std::string_view key, const std::optional<std::string>& text,
                                T fallback) {
        if (!text) {
            return fallback;
        }
        const Engine::JsonReadResult<T> result = Engine::JsonRecords::Read<T>(*text);
        if (!result) {
            WarnDamaged(key, result.Error());
            return fallback;
        }
        if constexpr (ValidatedRecord<T>) {
            if (!IsValidRecord(result.Value())) {
                WarnDamaged(key, "a value is out of range");
                return fallback;
            }
        }
        return result.Value();
    }

private:
    static void WarnDamaged(std::string_view key, std::string_view reason) {
        Engine::Log::Warning("Saved data under \"" + std::string(key) + "\" could not be read (" +
                             std::string(reason) + "); using the default.");
    }
};

}  // namespace Quillbarrow::DataAccessLayers
