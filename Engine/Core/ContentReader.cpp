/*
 * Reads typed values out of a JSON document and falls back to a default, with a logged warning,
 * when a value has the wrong type or range. Parse builds one shared root holding the document, the
 * file name and the problems found. Object and Array give readers that point at nodes inside that
 * root and carry the path for messages. The single-value getters go through Find, which alone
 * decides whether a missing field is reported; the list getters go through Array and skip bad
 * entries.
 */
#include "Engine/Core/ContentReader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

namespace {

constexpr std::size_t QuotedLength = 40;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string RangeText(const char* kind, double min, double max, bool bounded) {
    return bounded ? std::string(kind) + " from " + Number(min) + " to " + Number(max)
                   : std::string(kind);
}

std::optional<Color> ColorFrom(const nlohmann::json& value) {
    if (value.is_string()) {
        return Color::FromHex(value.get<std::string>());
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        return std::nullopt;
    }
    // Alpha starts at 1, so a list of three numbers gives an opaque colour: [1, 0.5, 0] becomes
    // (1, 0.5, 0, 1).
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A channel outside 0..1 rejects the whole colour rather than being clamped, so 0..255
        // values such as [255, 128, 0] end in the caller's fallback.
        if (!value[i].is_number() || value[i].get<double>() < 0.0 || value[i].get<double>() > 1.0) {
            return std::nullopt;
        }
        channels[i] = value[i].get<float>();
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string HexOf(Color color) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.Byte(color.r), color.Byte(color.g),
                  color.Byte(color.b), color.Byte(color.a));
    return text;
}

}  // namespace

ContentReader ContentReader::Parse(std::string_view text, std::string file, Fields fields) {
    auto root = std::make_shared<Root>();
    root->file = std::move(file);
    root->fields = fields;
    // With exceptions off, a syntax error yields a discarded value. That is not an object, so it
    // takes the same path below as a document whose root is a list or a number.
    root->json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!root->json.is_object()) {
        root->readable = false;
        root->problems.push_back(root->file + ": " +
                                 (text.empty() ? "missing or empty" : "not a JSON object") +
                                 "; using default values.");
        Log::Error(root->problems.back());
        // An empty object takes the place of the bad document, so the getters still work and
        // return their fallbacks. readable stays false to keep them from reporting each field as
        // missing.
        root->json = nlohmann::json::object();
    }
    // Taken before root is moved from. Moving the shared pointer leaves the Root where it is, so
    // the address stays good for as long as a reader holds it.
    const nlohmann::json* node = &root->json;
    return ContentReader(std::move(root), node, std::string());
}

std::string ContentReader::Quote(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text.substr(0, QuotedLength));
    // A text of 50 characters is cut to its first 40, followed by ...", and "(50 characters)". The
    // count is size(), so it is in bytes for UTF-8 text.
    if (text.size() > QuotedLength) {
        quoted.append("...\" (").append(std::to_string(text.size())).append(" characters)");
    } else {
        quoted.push_back('"');
    }
    return quoted;
}

bool ContentReader::Has(std::string_view field) const {
    return _node->is_object() && _node->contains(field);
}

bool ContentReader::Require(std::string_view field) const {
    if (Has(field)) {
        return true;
    }
    // An unreadable file still gives false, but without a second warning. Unlike Find, this warns
    // whatever the root's Fields setting is.
    if (_root->readable) {
        Warn(field, "is missing.");
    }
    return false;
}

std::string ContentReader::PathOf(std::string_view field) const {
    // An empty field means this reader's own node. At path "waves[2]" the field "count" gives
    // "waves[2].count", while at the root it gives just "count".
    if (field.empty()) {
        return _path.empty() ? "(root)" : _path;
    }
    return _path.empty() ? std::string(field) : _path + "." + std::string(field);
}

void ContentReader::Warn(std::string_view field, std::string_view problem) const {
    // The list belongs to the shared root, so problems found by nested readers gather in one
    // place, in the order met, even though these methods are const.
    _root->problems.push_back(File() + ": " + PathOf(field) + ": " + std::string(problem));
    Log::Warning(_root->problems.back());
}

void ContentReader::WarnFallback(std::string_view field, std::string_view expected,
                                 std::string_view fallback) const {
    Warn(field, "expected " + std::string(expected) + "; using " + std::string(fallback) + ".");
}

void ContentReader::WarnChoice(std::string_view field, const std::string& names,
                               std::string_view fallback) const {
    WarnFallback(field, "one of " + names, fallback);
}

const nlohmann::json* ContentReader::Find(std::string_view field) const {
    // An empty name lets the getters read the node itself, which is how an entry from Array can be
    // read as a plain value.
    if (field.empty()) {
        return _node;
    }
    if (_node->is_object()) {
        if (auto it = _node->find(field); it != _node->end()) {
            // A JSON null counts as present: it is returned here, and the getter then reports it
            // as the wrong type.
            return &*it;
        }
    }
    // An unreadable file was reported once as a whole.
    if (_root->fields == Fields::Required && _root->readable) {
        Warn(field, "is missing; using the default.");
    }
    return nullptr;
}

int ContentReader::Int(std::string_view field, int fallback, Range<int> range) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    // Tested first because is_number_integer is true for unsigned values as well. The parser
    // stores non-negative integers as unsigned, so the signed branch sees the negative ones.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        // A negative max would turn into a huge number when cast to unsigned, so it is ruled out
        // first. Once number is at most max it fits a signed value, and the test against min is
        // exact. 3000000000 is refused here instead of wrapping into a negative int.
        if (range.max >= 0 && number <= static_cast<std::uint64_t>(range.max) &&
            static_cast<std::int64_t>(number) >= range.min) {
            return static_cast<int>(number);
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= range.min && number <= range.max) {
            return static_cast<int>(number);
        }
    }
    // Limits spanning the whole int range are left out of the message. With 1..10 and a fallback
    // of 5, the value 12 gives "expected an integer from 1 to 10; using 5."
    const bool bounded = range.min != INT_MIN || range.max != INT_MAX;
    WarnFallback(field, RangeText("an integer", range.min, range.max, bounded),
                 std::to_string(fallback));
    return fallback;
}

float ContentReader::Float(std::string_view field, float fallback, Range<float> range) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    if (value->is_number()) {
        const double number = value->get<double>();
        // Compared as a double before narrowing, so 1e300 fails the range test instead of
        // overflowing the float. Whole numbers are accepted too.
        if (std::isfinite(number) && number >= range.min && number <= range.max) {
            return static_cast<float>(number);
        }
    }
    const bool bounded = range.min != -FLT_MAX || range.max != FLT_MAX;
    WarnFallback(field, RangeText("a number", range.min, range.max, bounded), Number(fallback));
    return fallback;
}

bool ContentReader::Bool(std::string_view field, bool fallback) const {
    const nlohmann::json* value = Find(field);
    if (value && value->is_boolean()) {
        return value->get<bool>();
    }
    // A missing field was already dealt with in Find, so only a value of the wrong type is
    // reported here.
    if (value) {
        WarnFallback(field, "true or false", fallback ? "true" : "false");
    }
    return fallback;
}

std::string ContentReader::String(std::string_view field, std::string fallback) const {
    const nlohmann::json* value = Find(field);
    if (value && value->is_string()) {
        return value->get<std::string>();
    }
    if (value) {
        WarnFallback(field, "a text", Quote(fallback));
    }
    return fallback;
}

Engine::Color ContentReader::Color(std::string_view field, Engine::Color fallback) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    if (const auto color = ColorFrom(*value)) {
        return *color;
    }
    WarnFallback(field, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)",
                 HexOf(fallback));
    return fallback;
}

ContentReader ContentReader::Object(std::string_view field) const {
    // Static, because the returned reader keeps a pointer to it. A missing or mistyped object thus
    // becomes a reader with no fields, whose path still names the place in the file.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* value = Find(field);
    if (value && !value->is_object()) {
        Warn(field, "expected an object; using default values.");
        value = nullptr;
    }
    return ContentReader(_root, value ? value : &empty, PathOf(field));
}

std::vector<ContentReader> ContentReader::Array(std::string_view field) const {
    std::vector<ContentReader> items;
    const nlohmann::json* value = Find(field);
    if (value && !value->is_array()) {
        Warn(field, "expected a list; using an empty one.");
        return items;
    }
    // The value test covers a missing list, which gives no items. Each item points into the shared
    // document and is named by its index, such as "waves[0]".
    for (std::size_t i = 0; value && i < value->size(); ++i) {
        items.push_back(
            ContentReader(_root, &(*value)[i], PathOf(field) + "[" + std::to_string(i) + "]"));
    }
    return items;
}

std::vector<std::string> ContentReader::Strings(std::string_view field) const {
    std::vector<std::string> texts;
    for (const ContentReader& item : Array(field)) {
        if (item._node->is_string()) {
            texts.push_back(item._node->get<std::string>());
        } else {
            // The empty field name makes the warning carry the entry's own path, index included.
            item.Warn("", "expected a text; skipped.");
        }
    }
    return texts;
}

namespace {

// Reads every entry of a list with read(entry) -> optional; a missing value is reported.
template <class T, class Read>
std::vector<T> ReadList(const std::vector<ContentReader>& items, Read read, const char* expected) {
    // Bad entries leave no gap: reading [1, "x", 3] as numbers gives two values, so positions and
    // length may differ from the JSON list.
    std::vector<T> values;
    for (const ContentReader& item : items) {
        if (const std::optional<T> value = read(item.Value())) {
            values.push_back(*value);
        } else {
            item.Warn("", std::string("expected ") + expected + "; skipped.");
        }
    }
    return values;
}

}  // namespace

std::vector<float> ContentReader::Floats(std::string_view field, Range<float> range) const {
    const bool bounded = range.min != -FLT_MAX || range.max != FLT_MAX;
    const std::string expected = RangeText("a number", range.min, range.max, bounded);
    return ReadList<float>(
        Array(field),
        [range](const nlohmann::json& value) -> std::optional<float> {
            // The type is tested first, since get<double>() throws on a value such as a string or
            // a list. The range is checked as a double, before narrowing to float.
            if (!value.is_number() || !std::isfinite(value.get<double>()) ||
                value.get<double>() < range.min || value.get<double>() > range.max) {
                return std::nullopt;
            }
            return value.get<float>();
        },
        expected.c_str());
}

std::vector<int> ContentReader::Ints(std::string_view field, Range<int> range) const {
    const bool bounded = range.min != INT_MIN || range.max != INT_MAX;
    const std::string expected = RangeText("an integer", range.min, range.max, bounded);
    return ReadList<int>(
        Array(field),
        [range](const nlohmann::json& value) -> std::optional<int> {
            // The same tests as in Int, and in the same order, so a number is accepted in a list
            // exactly when it would be as a single field. A fraction such as 2.5 matches neither
            // branch and is skipped.
            if (value.is_number_unsigned()) {
                const auto number = value.get<std::uint64_t>();
                if (range.max >= 0 && number <= static_cast<std::uint64_t>(range.max) &&
                    static_cast<std::int64_t>(number) >= range.min) {
                    return static_cast<int>(number);
                }
            } else if (value.is_number_integer()) {
                const auto number = value.get<std::int64_t>();
                if (number >= range.min && number <= range.max) {
                    return static_cast<int>(number);
                }
            }
            return std::nullopt;
        },
        expected.c_str());
}

}  // namespace Quillbarrow::Engine
