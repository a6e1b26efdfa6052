/*
 * Reads typed values out of a JSON text, answering a problem with a log entry and a fallback so
 * that loading can go on. Parse builds the tree once under shared ownership; a reader is one node
 * of that tree together with the path that led to it. The typed reads look their field up through
 * Find, which reports an absent one, and then check the type themselves. Object and Array hand out
 * readers for deeper nodes that share the same tree, so they stay usable after the first reader is
 * gone.
 */
#include "Scripts/Concretes/Helpers/ContentReader.h"

#include <cstdio>
#include <limits>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Helpers {

namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

ContentReader ContentReader::Parse(std::string_view text, std::string file) {
    auto root = std::make_shared<Root>();
    root->file = std::move(file);
    // With exceptions off, a syntax error yields a discarded value, which is no object either, so
    // broken text and a top-level list both take the branch below.
    root->json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!root->json.is_object()) {
        Engine::Log::Error(root->file + ": " +
                           (text.empty() ? "missing or empty" : "not a JSON object") +
                           "; using default values.");
        root->json = nlohmann::json::object();
    }
    // Taken before root is moved from: the move passes on ownership but leaves the tree at the
    // same address.
    const nlohmann::json* node = &root->json;
    return ContentReader(std::move(root), node, std::string());
}

// Asks without logging. A field that is present but set to null counts as there.
bool ContentReader::Has(std::string_view field) const {
    return _node->is_object() && _node->contains(field);
}

// Inside waves[1] the field count becomes waves[1].count. An empty field stands for the node
// itself, which is how the list reads name a bad element.
std::string ContentReader::PathOf(std::string_view field) const {
    if (field.empty()) {
        return _path;
    }
    return _path.empty() ? std::string(field) : _path + "." + std::string(field);
}

void ContentReader::Warn(std::string_view field, std::string_view problem) const {
    Engine::Log::Warning(File() + ": " + PathOf(field) + ": " + std::string(problem));
}

void ContentReader::WarnFallback(std::string_view field, std::string_view expected,
                                 std::string_view fallback) const {
    Warn(field, "expected " + std::string(expected) + "; using " + std::string(fallback) + ".");
}

// A null result means the absence has already been reported, so callers warn only about a value of
// the wrong type.
const nlohmann::json* ContentReader::Find(std::string_view field) const {
    if (_node->is_object()) {
        if (auto it = _node->find(field); it != _node->end()) {
            return &*it;
        }
    }
    Warn(field, "is missing; using the default.");
    return nullptr;
}

int ContentReader::Int(std::string_view field, int fallback) const {
    const nlohmann::json* value = Find(field);
    if (!value) {
        return fallback;
    }
    // 2.0 is stored as a floating-point number and so is refused; 3000000000 fails the range check
    // instead of being cut to fit an int.
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    WarnFallback(field, "an integer", std::to_string(fallback));
    return fallback;
}

float ContentReader::Float(std::string_view field, float fallback) const {
    const nlohmann::json* value = Find(field);
    // Whole numbers pass too, so 3 reads as 3.0f.
    if (value && value->is_number()) {
        return static_cast<float>(value->get<double>());
    }
    if (value) {
        WarnFallback(field, "a number", Number(fallback));
    }
    return fallback;
}

bool ContentReader::Bool(std::string_view field, bool fallback) const {
    const nlohmann::json* value = Find(field);
    if (value && value->is_boolean()) {
        return value->get<bool>();
    }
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
        WarnFallback(field, "a text", "\"" + fallback + "\"");
    }
    return fallback;
}

Engine::Color ContentReader::Color(std::string_view field, Engine::Color fallback) const {
    const nlohmann::json* value = Find(field);
    if (value && value->is_string()) {
        // Text that is not a valid colour falls through to the same warning as a value that is not
        // text.
        if (const auto color = Engine::Color::FromHex(value->get<std::string>())) {
            return *color;
        }
    }
    if (value) {
        WarnFallback(field, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", "the default colour");
    }
    return fallback;
}

ContentReader ContentReader::Object(std::string_view field) const {
    // Static, because the returned reader points at it after this call has ended.
    static const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json* value = Find(field);
    if (value && !value->is_object()) {
        Warn(field, "expected an object; using default values.");
        value = nullptr;
    }
    // The path grows even when the object is absent, so warnings about its fields still name the
    // full place.
    return ContentReader(_root, value ? value : &empty, PathOf(field));
}

std::vector<ContentReader> ContentReader::Array(std::string_view field) const {
    std::vector<ContentReader> items;
    const nlohmann::json* value = Find(field);
    if (value && !value->is_array()) {
        Warn(field, "expected a list; using an empty one.");
        return items;
    }
    // A missing list leaves value null, which ends the loop at once and gives an empty result.
    for (std::size_t i = 0; value && i < value->size(); ++i) {
        items.push_back(
            ContentReader(_root, &(*value)[i], PathOf(field) + "[" + std::to_string(i) + "]"));
    }
    return items;
}

// Unfit elements are dropped, not replaced, so later ones move up: ["a", 3, "b"] gives two texts
// and a warning for element [1].
std::vector<std::string> ContentReader::Strings(std::string_view field) const {
    std::vector<std::string> texts;
    for (const ContentReader& item : Array(field)) {
        if (item._node->is_string()) {
            texts.push_back(item._node->get<std::string>());
        } else {
            item.Warn("", "expected a text; skipped.");
        }
    }
    return texts;
}

std::vector<float> ContentReader::Floats(std::string_view field) const {
    std::vector<float> numbers;
    for (const ContentReader& item : Array(field)) {
        if (item._node->is_number()) {
            numbers.push_back(item._node->get<float>());
        } else {
            item.Warn("", "expected a number; skipped.");
        }
    }
    return numbers;
}

std::vector<int> ContentReader::Ints(std::string_view field) const {
    std::vector<int> numbers;
    for (const ContentReader& item : Array(field)) {
        // The type test must come first: it stops the chain for a text, on which get would throw.
        const bool fits = item._node->is_number_integer() &&
                          item._node->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          item._node->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (fits) {
            numbers.push_back(static_cast<int>(item._node->get<std::int64_t>()));
        } else {
            item.Warn("", "expected an integer; skipped.");
        }
    }
    return numbers;
}

}  // namespace Quillbarrow::Helpers
