#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Quillbarrow::Engine {

// The outcome of reading a JSON text: the value, or why it could not be read.
template <class T>
class JsonReadResult {
public:
    static JsonReadResult Success(T value) { return JsonReadResult(std::move(value), {}); }
    static JsonReadResult Failure(std::string error) {
        return JsonReadResult(std::nullopt, std::move(error));
    }

    [[nodiscard]] bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    [[nodiscard]] const T& Value() const { return *_value; }
    [[nodiscard]] T ValueOr(T fallback) const { return _value ? *_value : std::move(fallback); }
    // Empty when Ok().
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    JsonReadResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

}  // namespace Quillbarrow::Engine
