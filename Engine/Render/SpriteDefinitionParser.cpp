#include "Engine/Render/SpriteDefinitionParser.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "Engine/Render/Symbols.h"

namespace Quillbarrow::Engine {

namespace {

using Json = nlohmann::json;

class Reader {
public:
    Reader(std::string_view file, std::vector<std::string>& errors)
        : _file(file), _errors(errors) {}

    void Error(const std::string& path, const std::string& message) {
        _errors.push_back(_file + ": " + path + ": " + message);
    }

    template <class T>
    T Number(const Json& object, const char* key, const std::string& path, T fallback) {
        if (!object.contains(key)) {
            return fallback;
        }
        const Json& value = object[key];
        if (!value.is_number()) {
            Error(path + "." + key, "expected a number");
            return fallback;
        }
        return value.get<T>();
    }

    std::optional<Color> ParseColor(const Json& value, const std::string& path) {
        if (value.is_string()) {
            if (auto color = Color::FromHex(value.get<std::string>())) {
                return color;
            }
        } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (std::size_t i = 0; i < value.size(); ++i) {
                ok = ok && value[i].is_number();
                c[i] = ok ? value[i].get<float>() : 1.0f;
            }
            if (ok) {
                return Color(c[0], c[1], c[2], c[3]);
            }
        }
        Error(path, "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])");
        return std::nullopt;
    }

    Paint ParsePaint(const Json& value, const std::string& path) {
        Paint paint;
        if (!value.is_object()) {
            paint.from = paint.to = ParseColor(value, path).value_or(Color::White());
            return paint;
        }
        paint.from = value.contains("from")
                         ? ParseColor(value["from"], path + ".from").value_or(Color::White())
                         : Color::White();
        paint.to = value.contains("to") ? ParseColor(value["to"], path + ".to").value_or(paint.from)
                                        : paint.from;
        const std::string kind = value.value("gradient", std::string("vertical"));
        if (kind == "vertical") {
            paint.gradient = GradientKind::Vertical;
        } else if (kind == "horizontal") {
            paint.gradient = GradientKind::Horizontal;
        } else if (kind == "radial") {
            paint.gradient = GradientKind::Radial;
        } else {
            Error(path + ".gradient", "unknown gradient \"" + kind + "\"");
            paint.gradient = GradientKind::Vertical;
        }
        return paint;
    }

    std::optional<ShapeLayer> ParseLayer(const Json& value, const std::string& path);
    std::optional<SpriteDefinition> ParseSprite(const Json& value, const std::string& path);

private:
    bool ParseShapeKind(const Json& value, const std::string& path, ShapeLayer& layer);
    void ParseBounds(const Json& value, const std::string& path, ShapeLayer& layer);
    void ParsePolygon(const Json& value, const std::string& path, ShapeLayer& layer);

    std::string _file;
    std::vector<std::string>& _errors;
};

bool Reader::ParseShapeKind(const Json& value, const std::string& path, ShapeLayer& layer) {
    const std::string shape = value.contains("shape") && value["shape"].is_string()
                                  ? value["shape"].get<std::string>()
                                  : std::string();
    static const std::pair<const char*, ShapeKind> kinds[] = {
        {"rect", ShapeKind::Rect},       {"roundedRect", ShapeKind::RoundedRect},
        {"circle", ShapeKind::Circle},   {"ring", ShapeKind::Ring},
        {"polygon", ShapeKind::Polygon}, {"star", ShapeKind::Star},
        {"symbol", ShapeKind::Symbol}};
    for (const auto& [name, kind] : kinds) {
        if (shape == name) {
            layer.kind = kind;
            return true;
        }
    }
    Error(path + ".shape", "unknown shape \"" + shape + "\"; the layer is skipped");
    return false;
}

void Reader::ParseBounds(const Json& value, const std::string& path, ShapeLayer& layer) {
    if (!value.contains("rect")) {
        return;
    }
    const Json& rect = value["rect"];
    if (!rect.is_array() || rect.size() != 4) {
        Error(path + ".rect", "expected [x, y, width, height]");
        return;
    }
    for (const Json& part : rect) {
        if (!part.is_number()) {
            Error(path + ".rect", "expected [x, y, width, height]");
            return;
        }
    }
    layer.x = rect[0].get<float>();
    layer.y = rect[1].get<float>();
    layer.width = rect[2].get<float>();
    layer.height = rect[3].get<float>();
}

void Reader::ParsePolygon(const Json& value, const std::string& path, ShapeLayer& layer) {
    const Json points = value.value("points", Json::array());
    if (!points.is_array()) {
        Error(path + ".points", "expected an array of [x, y]");
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Json& point = points[i];
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
            !point[1].is_number()) {
            Error(path + ".points[" + std::to_string(i) + "]", "expected [x, y]");
            continue;
        }
        layer.polygon.push_back({point[0].get<float>(), point[1].get<float>()});
    }
    if (layer.polygon.size() < 3) {
        Error(path + ".points", "a polygon needs at least three points");
    }
}

std::optional<ShapeLayer> Reader::ParseLayer(const Json& value, const std::string& path) {
    if (!value.is_object()) {
        Error(path, "expected an object; the layer is skipped");
        return std::nullopt;
    }
    ShapeLayer layer;
    if (!ParseShapeKind(value, path, layer)) {
        return std::nullopt;
    }
    ParseBounds(value, path, layer);
    layer.cornerRadius = Number(value, "cornerRadius", path, 0.0f);
    layer.thickness = Number(value, "thickness", path, 4.0f);
    layer.innerRatio = Number(value, "innerRatio", path, 0.45f);
    if (layer.kind == ShapeKind::Star) {
        layer.points = Number(value, "points", path, 5);
    } else if (layer.kind == ShapeKind::Polygon) {
        ParsePolygon(value, path, layer);
    }
    if (layer.kind == ShapeKind::Symbol) {
        layer.symbol = value.value("symbol", std::string());
        if (!Symbols::Outline(layer.symbol)) {
            Error(path + ".symbol", "unknown symbol \"" + layer.symbol + "\"");
        }
    }
    if (value.contains("fill")) {
        layer.fill = ParsePaint(value["fill"], path + ".fill");
    }
    layer.hasFill = value.value("filled", true);
    if (value.contains("outline")) {
        const Json& outline = value["outline"];
        layer.outlineWidth = Number(outline, "width", path + ".outline", 2.0f);
        if (outline.contains("color")) {
            layer.outlineColor =
                ParseColor(outline["color"], path + ".outline.color").value_or(Color::Black());
        }
    }
    return layer;
}

std::optional<SpriteDefinition> Reader::ParseSprite(const Json& value, const std::string& path) {
    if (!value.is_object() || !value.contains("name") || !value["name"].is_string() ||
        value["name"].get<std::string>().empty()) {
        Error(path + ".name", "a sprite needs a name; it is skipped");
        return std::nullopt;
    }
    SpriteDefinition sprite;
    sprite.name = value["name"].get<std::string>();
    sprite.width = Number(value, "width", path, 64);
    sprite.height = Number(value, "height", path, 64);
    if (sprite.width < 1 || sprite.height < 1 || sprite.width > 2048 || sprite.height > 2048) {
        Error(path, "width and height must lie in 1..2048; using 64x64");
        sprite.width = sprite.height = 64;
    }
    sprite.pixelsPerUnit = Number(value, "pixelsPerUnit", path, 100.0f);
    if (sprite.pixelsPerUnit <= 0.0f) {
        Error(path + ".pixelsPerUnit", "must be positive; using 100");
        sprite.pixelsPerUnit = 100.0f;
    }
    if (value.contains("pivot")) {
        const Json& pivot = value["pivot"];
        if (pivot.is_array() && pivot.size() == 2 && pivot[0].is_number() && pivot[1].is_number()) {
            sprite.pivot = {pivot[0].get<float>(), pivot[1].get<float>()};
        } else {
            Error(path + ".pivot", "expected [x, y]");
        }
    }
    const Json layers = value.value("layers", Json::array());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (auto layer = ParseLayer(layers[i], path + ".layers[" + std::to_string(i) + "]")) {
            sprite.layers.push_back(std::move(*layer));
        }
    }
    return sprite;
}

}  // namespace

SpriteDefinitionParser::Result SpriteDefinitionParser::Parse(std::string_view jsonText,
                                                             std::string_view file) {
    Result result;
    Reader reader(file, result.errors);
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        reader.Error("(root)", "not a JSON object");
        return result;
    }
    if (!root.contains("sprites") || !root["sprites"].is_array()) {
        reader.Error("sprites", "expected an array of sprites");
        return result;
    }
    const Json& sprites = root["sprites"];
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (auto sprite = reader.ParseSprite(sprites[i], "sprites[" + std::to_string(i) + "]")) {
            result.sprites.push_back(std::move(*sprite));
        }
    }
    return result;
}

}  // namespace Quillbarrow::Engine
