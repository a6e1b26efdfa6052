#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "Engine/Render/DrawList.h"

namespace Quillbarrow::Engine {

// Text through SDL_ttf. A text is rasterized once into a white texture and redrawn tinted from
// the cache while it stays the same (text, size, wrap width and alignment); entries not drawn
// for a while are freed.
class SdlText {
public:
    static constexpr const char* DefaultFontFile =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* FontSetting = "QB_FONT_FILE";

    // The font named by the QB_FONT_FILE setting, else DejaVu Sans.
    [[nodiscard]] static std::filesystem::path ConfiguredFontFile();

    // Throws std::runtime_error, naming the file and the setting, when the font cannot be read.
    SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // A text ready to copy: its cached texture (null when nothing is to be drawn) and where.
    struct Placed {
        SDL_Texture* texture = nullptr;
        SDL_FRect target{};
    };

    void Draw(const TextDraw& text) { Draw(Place(text), text.color); }
    // Rasterizes the text if it is not cached, and marks it drawn this frame.
    [[nodiscard]] Placed Place(const TextDraw& text);
    void Draw(const Placed& placed, Color color);
    // Frees what was not drawn recently; call once a frame.
    void EndFrame();

    [[nodiscard]] int RasterizeCount() const { return _rasterized; }
    [[nodiscard]] std::size_t CachedCount() const { return _cache.size(); }

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int size);
    Entry Rasterize(const TextDraw& text, int wrapWidth);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFile;
    std::map<int, TTF_Font*> _fonts;
    std::map<Key, Entry> _cache;
    std::uint64_t _frame = 0;
    int _rasterized = 0;
};

}  // namespace Quillbarrow::Engine
