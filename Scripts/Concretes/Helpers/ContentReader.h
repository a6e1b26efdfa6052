#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Color.h"

namespace Quillbarrow::Helpers {

// Reads the fields of one authored JSON object. A field that is missing or of the wrong kind is
// reported as a warning naming the file and the field's path ("_models[2].Stats.Damage"), and the
// caller's fallback is used, so bad content never stops the game.
class ContentReader {
public:
    // A text that is not a JSON object is reported as an error and reads as an empty object.
    [[nodiscard]] static ContentReader Parse(std::string_view text, std::string file);

    [[nodiscard]] bool Has(std::string_view field) const;
    [[nodiscard]] int Int(std::string_view field, int fallback) const;
    [[nodiscard]] float Float(std::string_view field, float fallback) const;
    [[nodiscard]] bool Bool(std::string_view field, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view field, std::string fallback) const;
    // "#RRGGBB" or "#RRGGBBAA".
    [[nodiscard]] Engine::Color Color(std::string_view field, Engine::Color fallback) const;
    // An enum by its enumerator's name; E needs a ToString(E) that names every enumerator.
    template <class E>
    [[nodiscard]] E Enum(std::string_view field, E fallback) const;

    [[nodiscard]] ContentReader Object(std::string_view field) const;
    [[nodiscard]] std::vector<ContentReader> Array(std::string_view field) const;
    [[nodiscard]] std::vector<std::string> Strings(std::string_view field) const;
    // Entries that are not numbers are reported and skipped.
    [[nodiscard]] std::vector<float> Floats(std::string_view field) const;
    [[nodiscard]] std::vector<int> Ints(std::string_view field) const;

    // Reports a value that is of the right kind but makes no sense to the reader.
    void Warn(std::string_view field, std::string_view problem) const;
    [[nodiscard]] const std::string& File() const { return _root->file; }
    [[nodiscard]] std::string PathOf(std::string_view field) const;

private:
    struct Root {
        nlohmann::json json;
        std::string file;
    };

    ContentReader(std::shared_ptr<const Root> root, const nlohmann::json* node, std::string path)
        : _root(std::move(root)), _node(node), _path(std::move(path)) {}

    // The field's value, or null (with a warning) when it is missing.
    [[nodiscard]] const nlohmann::json* Find(std::string_view field) const;
    void WarnFallback(std::string_view field, std::string_view expected,
                      std::string_view fallback) const;

    std::shared_ptr<const Root> _root;
    const nlohmann::json* _node;
    std::string _path;
};

template <class E>
E ContentReader::Enum(std::string_view field, E fallback) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    std::string names;
    for (int i = 0; i < 256; ++i) {
        const auto candidate = static_cast<E>(i);
        const std::string_view name = ToString(candidate);
        if (name.empty()) {
            continue;
        }
        if (value->is_string() && value->get<std::string>() == name) {
            return candidate;
        }
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    WarnFallback(field, "one of " + names, ToString(fallback));
    return fallback;
}

}  // namespace Quillbarrow::Helpers
