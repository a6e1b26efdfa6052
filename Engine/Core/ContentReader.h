#pragma once

#include <cfloat>
#include <climits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Color.h"

namespace Quillbarrow::Engine {

// The inclusive range an authored number must lie in.
template <class T>
struct Range {
    T min;
    T max;
};

// Reads one authored JSON file: every content format of the engine and of the game goes through
// it, so all of them answer bad content the same way.
//
//   auto content = ContentReader::Parse(text, "Content/Sprites/Cards.json",
//                                       ContentReader::Fields::Optional);
//   for (const ContentReader& sprite : content.Array("sprites")) {
//       int width = sprite.Int("width", 64, {1, 2048});  // "sprites[3].width: ..." when bad
//   }
//
// Error policy:
// - Each problem is one message, "<file>: <field path>: <problem>", the path spelled from the
//   file's root ("sprites[3].fill", "_models[2].Stats.Damage"). It is written to the log as a
//   warning when found and kept in Problems(). Nothing throws.
// - A bad field takes the caller's fallback, and the message says which ("; using 64."). The
//   rest of the file is still read. A format leaves out only what cannot be used without the
//   bad field (a sprite without a name, a binding to no action) and says so in the message.
// - A file that is missing, empty or not a JSON object is one error, not a warning; it reads
//   as an empty object, so every field takes its fallback.
// - Every number is checked against a range; authored counts and sizes pass a sane one, so no
//   content value can make the program allocate without bound.
// - A value quoted in a message is cut short (Quote), however long the file's text is.
// - Fields::Required (the data assets, which list every field): a missing field is reported.
//   Fields::Optional (the definition formats): a missing field quietly takes its fallback, and
//   Require() reports one that must be there.
class ContentReader {
public:
    enum class Fields { Required, Optional };

    template <class E>
    using Names = std::span<const std::pair<const char*, E>>;

    [[nodiscard]] static ContentReader Parse(std::string_view text, std::string file,
                                             Fields fields = Fields::Required);

    [[nodiscard]] bool Has(std::string_view field) const;
    // Whether the field is present; reported when it is not, whatever the file's Fields.
    bool Require(std::string_view field) const;

    [[nodiscard]] int Int(std::string_view field, int fallback,
                          Range<int> range = {INT_MIN, INT_MAX}) const;
    [[nodiscard]] float Float(std::string_view field, float fallback,
                              Range<float> range = {-FLT_MAX, FLT_MAX}) const;
    [[nodiscard]] bool Bool(std::string_view field, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view field, std::string fallback) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
    [[nodiscard]] Engine::Color Color(std::string_view field, Engine::Color fallback) const;
    // An enum by its enumerator's name; E needs a ToString(E) that names every enumerator.
    template <class E>
    [[nodiscard]] E Enum(std::string_view field, E fallback) const;
    // An enum by one of the given names.
    template <class E>
    [[nodiscard]] E Choice(std::string_view field, E fallback, Names<E> names) const;

    [[nodiscard]] ContentReader Object(std::string_view field) const;
    [[nodiscard]] std::vector<ContentReader> Array(std::string_view field) const;
    [[nodiscard]] std::vector<std::string> Strings(std::string_view field) const;
    // The list's numbers; an entry that is not a number in range is reported and skipped.
    [[nodiscard]] std::vector<float> Floats(std::string_view field,
                                            Range<float> range = {-FLT_MAX, FLT_MAX}) const;
    [[nodiscard]] std::vector<int> Ints(std::string_view field,
                                        Range<int> range = {INT_MIN, INT_MAX}) const;

    // This reader's own value (an array entry need not be an object).
    [[nodiscard]] const nlohmann::json& Value() const { return *_node; }
    [[nodiscard]] bool IsObject() const { return _node->is_object(); }

    // Reports a value that is of the right kind but makes no sense to the reader. An empty
    // field reports this reader's own value.
    void Warn(std::string_view field, std::string_view problem) const;
    [[nodiscard]] const std::string& File() const { return _root->file; }
    [[nodiscard]] std::string PathOf(std::string_view field) const;
    // Every problem reported through this file so far, in order.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return _root->problems; }
    // Whether the text was a JSON object at all.
    [[nodiscard]] bool IsReadable() const { return _root->readable; }

    // The text in quotes, cut to a length that fits a log line.
    [[nodiscard]] static std::string Quote(std::string_view text);

private:
    struct Root {
        nlohmann::json json;
        std::string file;
        Fields fields = Fields::Required;
        bool readable = true;
        std::vector<std::string> problems;
    };

    ContentReader(std::shared_ptr<Root> root, const nlohmann::json* node, std::string path)
        : _root(std::move(root)), _node(node), _path(std::move(path)) {}

    // The field's value, or null when it is missing (reported for required fields).
    [[nodiscard]] const nlohmann::json* Find(std::string_view field) const;
    void WarnFallback(std::string_view field, std::string_view expected,
                      std::string_view fallback) const;
    void WarnChoice(std::string_view field, const std::string& names,
                    std::string_view fallback) const;

    std::shared_ptr<Root> _root;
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
    WarnChoice(field, names, ToString(fallback));
    return fallback;
}

template <class E>
E ContentReader::Choice(std::string_view field, E fallback, Names<E> names) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    std::string list;
    std::string_view fallbackName;
    for (const auto& [name, candidate] : names) {
        if (value->is_string() && value->get<std::string>() == name) {
            return candidate;
        }
        fallbackName = candidate == fallback ? std::string_view(name) : fallbackName;
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    WarnChoice(field, list, fallbackName);
    return fallback;
}

}  // namespace Quillbarrow::Engine
