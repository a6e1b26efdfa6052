/*
 * Turns JSON text into sprite definitions, going from the file to its sprites, their layers and
 * the paints and points within them. ReadSprite and ReadLayer return nothing when an entry cannot
 * be used, and their callers then go on with the next one, so one bad entry does not cost the
 * rest. Smaller faults are reported through the reader and leave a default in place. Parse hands
 * back the definitions together with the problems the reader gathered.
 */
#include "Engine/Render/SpriteDefinitionParser.h"

#include <array>
#include <optional>

#include "Engine/Core/ContentReader.h"
#include "Engine/Render/Symbols.h"

namespace Quillbarrow::Engine {

namespace {

// Sizes a sprite's pixels, its shapes and their outlines may take.
constexpr Range<int> SpriteSize{1, 2048};
constexpr Range<float> Pixels{-4096.0f, 4096.0f};
constexpr Range<float> Length{0.0f, 4096.0f};
constexpr Range<float> Unit{0.0f, 1.0f};
constexpr Range<int> StarPoints{3, 64};
constexpr std::size_t MaxPolygonPoints = 256;
constexpr std::size_t MaxLayers = 64;

// Names are matched exactly, including case. A new ShapeKind needs a row here before a file can
// ask for it, as ReadLayer skips layers whose shape is not in this table.
constexpr std::pair<const char*, ShapeKind> ShapeNames[] = {
    {"rect", ShapeKind::Rect},       {"roundedRect", ShapeKind::RoundedRect},
    {"circle", ShapeKind::Circle},   {"ring", ShapeKind::Ring},
    {"polygon", ShapeKind::Polygon}, {"star", ShapeKind::Star},
    {"symbol", ShapeKind::Symbol}};
// GradientKind::None has no name here; a paint gets it by being a plain colour instead of an
// object.
constexpr std::pair<const char*, GradientKind> GradientNames[] = {
    {"vertical", GradientKind::Vertical},
    {"horizontal", GradientKind::Horizontal},
    {"radial", GradientKind::Radial}};

Paint ReadPaint(const ContentReader& layer, std::string_view field) {
    Paint paint;
    // at() throws when the field is absent, so the caller must check Has first, as ReadLayer does
    // for "fill". Any value that is not an object is read as a plain colour, with both ends the
    // same.
    if (!layer.Value().at(std::string(field)).is_object()) {
        paint.from = paint.to = layer.Color(field, Color::White());
        return paint;
    }
    const ContentReader gradient = layer.Object(field);
    paint.from = gradient.Color("from", Color::White());
    // The end colour falls back to the start colour, so an object that gives just "from" paints
    // one flat colour.
    paint.to = gradient.Color("to", paint.from);
    paint.gradient = gradient.Choice("gradient", GradientKind::Vertical,
                                     ContentReader::Names<GradientKind>(GradientNames));
    return paint;
}

// [x, y, ...] of numbers in range, or empty (reported).
std::optional<std::array<float, 4>> ReadNumbers(const ContentReader& owner, std::string_view field,
                                                std::size_t count, Range<float> range,
                                                const char* shape) {
    const nlohmann::json& value = owner.Value().at(std::string(field));
    bool ok = value.is_array() && value.size() == count;
    // Room for four numbers, so count must not exceed 4. The result is all or nothing: [0, 0, 64]
    // where four are expected fails on its size, and a single element out of range drops the whole
    // list.
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; ok && i < count; ++i) {
        ok = value[i].is_number() && value[i].get<double>() >= range.min &&
             value[i].get<double>() <= range.max;
        numbers[i] = ok ? value[i].get<float>() : 0.0f;
    }
    if (!ok) {
        owner.Warn(field, std::string("expected ") + shape + "; using the default.");
        return std::nullopt;
    }
    return numbers;
}

// Malformed points are reported and left out, and the outline joins the remaining ones in order.
// Coordinates are not held to 0..1, so a polygon may reach beyond its layer's bounds.
void ReadPolygon(const ContentReader& value, ShapeLayer& layer) {
    if (value.Has("points") && !value.Value().at("points").is_array()) {
        value.Warn("points", "expected an array of [x, y]");
        return;
    }
    const std::vector<ContentReader> points = value.Array("points");
    for (const ContentReader& point : points) {
        // The limit counts points kept, not entries read, so malformed ones do not use it up.
        if (layer.polygon.size() == MaxPolygonPoints) {
            value.Warn("points", "more than " + std::to_string(MaxPolygonPoints) +
                                     " points; the rest are left out.");
            break;
        }
        const nlohmann::json& xy = point.Value();
        if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number()) {
            point.Warn("", "expected [x, y]");
            continue;
        }
        layer.polygon.push_back({xy[0].get<float>(), xy[1].get<float>()});
    }
    // The layer is still kept after this warning; ShapeDistance then treats every pixel as far
    // outside it.
    if (layer.polygon.size() < 3) {
        value.Warn("points", "a polygon needs at least three points");
    }
}

std::optional<ShapeLayer> ReadLayer(const ContentReader& value) {
    if (!value.IsObject()) {
        value.Warn("", "expected an object; the layer is skipped");
        return std::nullopt;
    }
    ShapeLayer layer;
    const std::string shape = value.String("shape", "");
    bool known = false;
    for (const auto& [name, kind] : ShapeNames) {
        if (shape == name) {
            layer.kind = kind;
            known = true;
        }
    }
    // There is no sensible shape to fall back on, so the layer is dropped, unlike a bad number,
    // which takes a default.
    if (!known) {
        value.Warn("shape",
                   "unknown shape " + ContentReader::Quote(shape) + "; the layer is skipped");
        return std::nullopt;
    }
    // Without a usable rect the sizes stay at -1, which ShapeDistance stretches to the image's
    // edge. The allowed range includes negative numbers, so a file can ask for the same with a
    // negative width or height.
    if (value.Has("rect")) {
        if (const auto rect = ReadNumbers(value, "rect", 4, Pixels, "[x, y, width, height]")) {
            layer.x = (*rect)[0];
            layer.y = (*rect)[1];
            layer.width = (*rect)[2];
            layer.height = (*rect)[3];
        }
    }
    layer.cornerRadius = value.Float("cornerRadius", 0.0f, Length);
    layer.thickness = value.Float("thickness", 4.0f, Length);
    layer.innerRatio = value.Float("innerRatio", 0.45f, Unit);
    // "points" is a count for a star but a list of coordinates for a polygon, so it may be read
    // only once the shape is known.
    if (layer.kind == ShapeKind::Star) {
        layer.points = value.Int("points", 5, StarPoints);
    } else if (layer.kind == ShapeKind::Polygon) {
        ReadPolygon(value, layer);
    }
    if (layer.kind == ShapeKind::Symbol) {
        layer.symbol = value.String("symbol", "");
        // An unknown symbol is reported but its layer stays, with an outline that has no points.
        if (!Symbols::Outline(layer.symbol)) {
            value.Warn("symbol", "unknown symbol " + ContentReader::Quote(layer.symbol));
        }
    }
    if (value.Has("fill")) {
        layer.fill = ReadPaint(value, "fill");
    }
    layer.hasFill = value.Bool("filled", true);
    // Having an "outline" object is what turns the outline on: its width is then 2 unless given,
    // while a layer without one keeps 0.
    if (value.Has("outline")) {
        const ContentReader outline = value.Object("outline");
        layer.outlineWidth = outline.Float("width", 2.0f, Length);
        layer.outlineColor = outline.Color("color", Color::Black());
    }
    return layer;
}

std::optional<SpriteDefinition> ReadSprite(const ContentReader& value) {
    // The order matters: the key is looked up only in an object, and the text is taken only from a
    // string, since get would throw on another type.
    if (!value.IsObject() || !value.Value().contains("name") ||
        !value.Value()["name"].is_string() || value.Value()["name"].get<std::string>().empty()) {
        value.Warn("name", "a sprite needs a name; it is skipped");
        return std::nullopt;
    }
    SpriteDefinition sprite;
    sprite.name = value.String("name", "");
    sprite.width = value.Int("width", 64, SpriteSize);
    sprite.height = value.Int("height", 64, SpriteSize);
    // The lower limit keeps the value above zero, because Sprite::WorldSize divides by it.
    sprite.pixelsPerUnit = value.Float("pixelsPerUnit", 100.0f, {0.01f, 10000.0f});
    if (value.Has("pivot")) {
        // The range goes well past 0..1, so a pivot may lie outside the sprite.
        if (const auto pivot = ReadNumbers(value, "pivot", 2, {-16.0f, 16.0f}, "[x, y]")) {
            sprite.pivot = {(*pivot)[0], (*pivot)[1]};
        }
    }
    const std::vector<ContentReader> layers = value.Array("layers");
    for (const ContentReader& layer : layers) {
        // Skipped layers do not count towards the limit: of 70 entries with 10 unusable, all 60
        // others are kept and nothing is reported here.
        if (sprite.layers.size() == MaxLayers) {
            value.Warn("layers", "more than " + std::to_string(MaxLayers) +
                                     " layers; the rest are left out.");
            break;
        }
        if (auto read = ReadLayer(layer)) {
            sprite.layers.push_back(std::move(*read));
        }
    }
    return sprite;
}

}  // namespace

SpriteDefinitionParser::Result SpriteDefinitionParser::Parse(std::string_view jsonText,
                                                             std::string_view file) {
    Result result;
    const ContentReader content =
        ContentReader::Parse(jsonText, std::string(file), ContentReader::Fields::Optional);
    if (content.IsReadable() && content.Require("sprites")) {
        for (const ContentReader& sprite : content.Array("sprites")) {
            if (auto read = ReadSprite(sprite)) {
                result.sprites.push_back(std::move(*read));
            }
        }
    }
    // Taken last, because the warnings are raised while the sprites are being read.
    result.errors = content.Problems();
    return result;
}

}  // namespace Quillbarrow::Engine
