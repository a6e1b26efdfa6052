/*
 * Keeps sprite definitions under their names and turns them into pixels on demand. Definitions
 * come from code or from the JSON files of a folder, and both ways end in Define, which gives out
 * ids and lets the first definition of a name win. An id is the entry's position plus one, so 0 is
 * left for the empty sprite. Pixels caches an image with its entry, while Rasterize and
 * RasterizeAt draw a new one at each call.
 */
#include "Engine/Render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/SpriteDefinitionParser.h"
#include "Engine/Render/SpriteRasterizer.h"

namespace Quillbarrow::Engine {

// The two built-in sprites are defined before any file is loaded, so a file that reuses their
// names cannot replace them. Both measure one world unit a side: 4 pixels at 4 a unit, and 32 at
// 32.
SpriteLibrary::SpriteLibrary() {
    SpriteDefinition white;
    white.name = std::string(WhiteName);
    white.width = white.height = 4;
    white.pixelsPerUnit = 4.0f;
    white.layers.push_back(ShapeLayer{});
    _white = Define(std::move(white));

    SpriteDefinition missing;
    missing.name = std::string(MissingName);
    missing.width = missing.height = 32;
    missing.pixelsPerUnit = 32.0f;
    ShapeLayer square;
    square.fill.from = square.fill.to = Color(1.0f, 0.0f, 1.0f, 1.0f);
    square.outlineWidth = 3.0f;
    square.outlineColor = Color::Black();
    missing.layers.push_back(square);
    _missing = Define(std::move(missing));
}

int SpriteLibrary::LoadFolder(const Resources& resources, std::string_view folder) {
    std::error_code error;
    const std::filesystem::path directory = resources.ContentRoot() / folder;
    std::vector<std::string> files;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            files.push_back(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified, and the first definition of a name wins. Sorting makes the
    // winner the same on every run: a.json beats b.json.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const std::string& file : files) {
        added += LoadDefinitions(resources.ReadText(file).value_or(std::string()), file);
    }
    return added;
}

void SpriteLibrary::ServeNames(ContentRegistry& names) const {
    // The lookup holds a pointer to this library, so it must be reset before the library goes, as
    // RenderModule's destructor does. It uses Find instead of Get, so a miss is not logged here
    // but passed on as empty.
    names.SetLookup<Sprite>([this](std::string_view name) -> std::optional<Sprite> {
        const Sprite sprite = Find(name);
        return sprite.IsValid() ? std::optional<Sprite>(sprite) : std::nullopt;
    });
    names.SetPlaceholder<Sprite>(_missing);
}

Sprite SpriteLibrary::Define(SpriteDefinition definition) {
    if (auto it = _byName.find(definition.name); it != _byName.end()) {
        Log::Warning("Sprite \"" + definition.name + "\" is defined twice; the first is kept.");
        return _entries[it->second - 1].sprite;
    }
    const auto id = static_cast<SpriteId>(_entries.size() + 1);
    const Sprite sprite(id, {definition.width, definition.height}, definition.pixelsPerUnit,
                        definition.pivot);
    // The name is copied into the map before the definition is moved into its entry; the other way
    // round, the key would come from a moved-from string.
    _byName.emplace(definition.name, id);
    _entries.push_back(Entry{std::move(definition), sprite, nullptr});
    return sprite;
}

int SpriteLibrary::LoadDefinitions(std::string_view jsonText, std::string_view file) {
    SpriteDefinitionParser::Result parsed = SpriteDefinitionParser::Parse(jsonText, file);
    int added = 0;
    for (SpriteDefinition& definition : parsed.sprites) {
        // Checked before the call, since Define is given the definition by move and its name can't
        // be relied on afterwards. Three definitions with one repeated name count as 2.
        const bool known = _byName.contains(definition.name);
        Define(std::move(definition));
        added += known ? 0 : 1;
    }
    return added;
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? Sprite() : _entries[it->second - 1].sprite;
}

Sprite SpriteLibrary::Get(std::string_view name) const {
    Sprite sprite = Find(name);
    // Each unknown name is logged once, however often it is asked for, so a lookup made every
    // frame does not flood the log.
    if (!sprite.IsValid() && std::find(_reportedMissing.begin(), _reportedMissing.end(), name) ==
                                 _reportedMissing.end()) {
        _reportedMissing.emplace_back(name);
        Log::Warning("Sprite \"" + std::string(name) + "\" is not defined.");
    }
    return sprite;
}

PixelImage SpriteLibrary::RasterizeAt(SpriteId id, int width, int height, float degrees) const {
    if (!Contains(id) || width < 1 || height < 1) {
        return {};
    }
    // Works on a copy and scales the shapes themselves, so they are drawn afresh at the new size
    // instead of stretching finished pixels. Polygon points need no change, being fractions of
    // their layer's bounds.
    SpriteDefinition scaled = _entries[id - 1].definition;
    const float sx = static_cast<float>(width) / static_cast<float>(std::max(1, scaled.width));
    const float sy = static_cast<float>(height) / static_cast<float>(std::max(1, scaled.height));
    // Lengths without a direction take the smaller scale. From 64 by 64 to 128 by 96, sx is 2 and
    // sy is 1.5, so an outline 4 wide becomes 6.
    const float s = std::min(sx, sy);
    scaled.width = width;
    scaled.height = height;
    for (ShapeLayer& layer : scaled.layers) {
        layer.x *= sx;
        layer.y *= sy;
        // A negative size means "to the image's edge" and is kept as it is; the edge has already
        // moved with the new image size.
        layer.width = layer.width < 0.0f ? layer.width : layer.width * sx;
        layer.height = layer.height < 0.0f ? layer.height : layer.height * sy;
        layer.cornerRadius *= s;
        layer.thickness *= s;
        layer.outlineWidth *= s;
    }
    ++_rasterized;
    return degrees == 0.0f ? SpriteRasterizer::Rasterize(scaled)
                           : SpriteRasterizer::RasterizeTurned(scaled, degrees);
}

const PixelImage& SpriteLibrary::Pixels(SpriteId id) const {
    static const PixelImage empty;
    if (!Contains(id)) {
        return empty;
    }
    const Entry& entry = _entries[id - 1];
    // Drawn on first request and kept with the entry. The image has its own allocation, so a
    // returned reference does not depend on where the entry itself is stored.
    if (!entry.pixels) {
        entry.pixels = std::make_unique<PixelImage>(SpriteRasterizer::Rasterize(entry.definition));
        ++_rasterized;
    }
    return *entry.pixels;
}

PixelImage SpriteLibrary::Rasterize(SpriteId id) const {
    if (!Contains(id)) {
        return {};
    }
    // Counts images actually drawn; a cached answer from Pixels does not add to it.
    ++_rasterized;
    return SpriteRasterizer::Rasterize(_entries[id - 1].definition);
}

Int2 SpriteLibrary::PixelSize(SpriteId id) const {
    if (!Contains(id)) {
        return {};
    }
    const SpriteDefinition& definition = _entries[id - 1].definition;
    // Define does not check sizes, so a definition made in code may hold 0 or less; the size
    // reported is at least 1 by 1.
    return {std::max(1, definition.width), std::max(1, definition.height)};
}

}  // namespace Quillbarrow::Engine
