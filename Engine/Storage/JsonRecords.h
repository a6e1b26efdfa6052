#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonReadResult.h"
#include "Engine/Storage/RecordField.h"

namespace Quillbarrow::Engine {

// The saved-state text of records and bare values.
//
// Write: compact JSON (no white space); a record is an object with its QB_RECORD fields in
// declaration order; integers and enums are decimal numbers (an enum by its numeric value);
// bools are true/false. A bare bool, number or enum is written by itself ("true", "4").
//
// Read: members are matched by name; a missing member leaves its field zero; members the
// record does not declare are skipped. Text that is not JSON (a number too large for a double
// included), or a value of the wrong type or out of range for its field, is a failure with a
// message of bounded length, never an exception.
//
// Supported field types: bool, integers, floating point, enums and nested records.
class JsonRecords {
public:
    template <class T>
    [[nodiscard]] static std::string Write(const T& value);

    template <class T>
    [[nodiscard]] static JsonReadResult<T> Read(std::string_view text);
};

namespace internal {

template <class>
inline constexpr bool UnsupportedJsonType = false;

template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
    if constexpr (JsonRecord<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... field) {
                ((object[std::string(field.name)] = ToJsonValue(value.*field.member)), ...);
            },
            QbRecordFields(&value));
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else {
        static_assert(UnsupportedJsonType<T>, "JsonRecords: unsupported field type");
    }
}

template <class T>
bool ReadInteger(const nlohmann::json& json, T& out) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            return false;  // the parser stores every non-negative integer as unsigned
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        }
    }
    return false;
}

template <class T>
bool FromJsonValue(const nlohmann::json& json, T& out, std::string& error);

template <class T>
bool ReadRecord(const nlohmann::json& json, T& out, std::string& error) {
    if (!json.is_object()) {
        error = "expected an object";
        return false;
    }
    bool ok = true;
    auto readField = [&](const auto& field) {
        auto& member = out.*field.member;
        member = std::remove_reference_t<decltype(member)>{};
        if (!ok) {
            return;
        }
        const auto found = json.find(field.name);
        if (found != json.end() && !FromJsonValue(*found, member, error)) {
            error = std::string(field.name) + ": " + error;
            ok = false;
        }
    };
    std::apply([&](const auto&... field) { (readField(field), ...); }, QbRecordFields(&out));
    return ok;
}

template <class T>
bool FromJsonValue(const nlohmann::json& json, T& out, std::string& error) {
    if constexpr (JsonRecord<T>) {
        return ReadRecord(json, out, error);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (json.is_boolean()) {
            out = json.get<bool>();
            return true;
        }
        error = "expected true or false";
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (ReadInteger(json, number)) {
            out = static_cast<T>(number);
            return true;
        }
        error = "expected an enum value as an integer in range";
    } else if constexpr (std::is_integral_v<T>) {
        if (ReadInteger(json, out)) {
            return true;
        }
        error = "expected an integer in range";
    } else if constexpr (std::is_floating_point_v<T>) {
        // A number beyond the field's range would read as infinity and be written back as null.
        if (json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max()) {
            out = static_cast<T>(json.get<double>());
            return true;
        }
        error = "expected a number in range";
    } else {
        static_assert(UnsupportedJsonType<T>, "JsonRecords: unsupported field type");
    }
    return false;
}

}  // namespace internal

template <class T>
std::string JsonRecords::Write(const T& value) {
    return internal::ToJsonValue(value).dump();
}

template <class T>
JsonReadResult<T> JsonRecords::Read(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& failure) {
        // A syntax error, or a number too large for a double ("1e999"); the message quotes the
        // text, which may be of any length.
        return JsonReadResult<T>::Failure("not valid JSON: " + Log::Excerpt(failure.what()));
    }
    T value{};
    std::string error;
    if (!internal::FromJsonValue(json, value, error)) {
        return JsonReadResult<T>::Failure(error);
    }
    return JsonReadResult<T>::Success(value);
}

}  // namespace Quillbarrow::Engine
