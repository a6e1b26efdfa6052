#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/ContentRegistry.h"
#include "Engine/Render/PixelImage.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteDefinition.h"

namespace Quillbarrow::Engine {
class Resources;
}

namespace Quillbarrow::Engine {

// The cache of procedural sprites. A definition is registered under its name and drawn into
// pixels the first time a backend asks for them; every request of one name gets the same
// handle. The library always holds "White", a plain square for untextured rectangles, and
// "(missing)", the magenta square that stands in for a sprite that content names but no
// definition gives.
class SpriteLibrary {
public:
    static constexpr std::string_view WhiteName = "White";
    static constexpr std::string_view MissingName = "(missing)";

    SpriteLibrary();

    // Registers a definition. A name already registered keeps its first definition, with a
    // warning in the log.
    Sprite Define(SpriteDefinition definition);
    // Registers every sprite of a definitions file; bad fields are logged. Returns how many
    // sprites were added.
    int LoadDefinitions(std::string_view jsonText, std::string_view file);
    // Registers every definitions file of a content folder ("Sprites"), in name order.
    int LoadFolder(const Resources& resources, std::string_view folder);
    // Serves sprite names to the registry, with the magenta square as the placeholder, for as
    // long as the library lives (the caller resets it before the library goes).
    void ServeNames(ContentRegistry& names) const;

    // The sprite of that name, or an empty sprite when there is none.
    [[nodiscard]] Sprite Find(std::string_view name) const;
    // Like Find, but logs a warning (once per name) for an unknown name.
    [[nodiscard]] Sprite Get(std::string_view name) const;
    [[nodiscard]] Sprite White() const { return _white; }
    [[nodiscard]] Sprite Missing() const { return _missing; }
    [[nodiscard]] bool Contains(SpriteId id) const { return id > 0 && id <= _entries.size(); }

    // The sprite's pixels; rasterized on first use. An unknown id gives an empty image.
    [[nodiscard]] const PixelImage& Pixels(SpriteId id) const;
    // The sprite drawn at its own size and not kept, for a backend that keeps its own copy.
    [[nodiscard]] PixelImage Rasterize(SpriteId id) const;
    // The size of the sprite's own image, known without drawing it; zero for an unknown id.
    [[nodiscard]] Int2 PixelSize(SpriteId id) const;
    // The sprite drawn afresh at another size, every shape scaled to it: crisper than stretching
    // the cached pixels. Not cached here.
    // With degrees, turned clockwise (as seen on screen) in an image large enough to hold it.
    [[nodiscard]] PixelImage RasterizeAt(SpriteId id, int width, int height,
                                         float degrees = 0.0f) const;
    [[nodiscard]] int RasterizedCount() const { return _rasterized; }

private:
    struct Entry {
        SpriteDefinition definition;
        Sprite sprite;
        mutable std::unique_ptr<PixelImage> pixels;
    };

    std::vector<Entry> _entries;  // id - 1
    std::unordered_map<std::string, SpriteId> _byName;
    Sprite _white;
    Sprite _missing;
    mutable int _rasterized = 0;
    mutable std::vector<std::string> _reportedMissing;
};

}  // namespace Quillbarrow::Engine
