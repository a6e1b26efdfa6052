/*
 * Renders text into textures with SDL_ttf and reuses them across frames. Place finds or makes the
 * texture for a text and works out where it goes, Draw tints and copies it, and EndFrame drops
 * textures that have gone unused for a while. Fonts are opened once per size and stay open until
 * destruction. A Placed borrows its texture from the cache, so it must be drawn before an EndFrame
 * drops that entry.
 */
#include "Engine/Backends/Sdl/SdlText.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Quillbarrow::Engine {

namespace {
constexpr std::uint64_t KeepUnusedFrames = 120;

int WrappedAlign(TextAlignment alignment) {
    switch (HorizontalPart(alignment)) {
        case 1:
            return TTF_WRAPPED_ALIGN_CENTER;
        case 2:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}
}  // namespace

std::filesystem::path SdlText::ConfiguredFontFile() {
    const char* setting = std::getenv(FontSetting);
    return setting && *setting ? std::filesystem::path(setting)
                               : std::filesystem::path(DefaultFontFile);
}

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : _renderer(renderer), _fontFile(std::move(fontFile)) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    std::error_code error;
    // Opening size 16 proves that the file is a usable font; the font stays in _fonts for later.
    if (!std::filesystem::is_regular_file(_fontFile, error) || !Font(16)) {
        const std::string message = "font file not found or unreadable: " + _fontFile.string() +
                                    " (install fonts-dejavu-core or set " + FontSetting +
                                    " to a .ttf file)";
        // The destructor does not run after a throw here, so fonts are closed by hand, and before
        // TTF_Quit.
        for (auto& [size, font] : _fonts) {
            TTF_CloseFont(font);
        }
        _fonts.clear();
        TTF_Quit();
        throw std::runtime_error(message);
    }
}

SdlText::~SdlText() {
    for (auto& [key, entry] : _cache) {
        SDL_DestroyTexture(entry.texture);
    }
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* SdlText::Font(int size) {
    if (auto it = _fonts.find(size); it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont(_fontFile.c_str(), size);
    if (font) {
        _fonts.emplace(size, font);
    }
    return font;
}

SdlText::Entry SdlText::Rasterize(const TextDraw& text, int wrapWidth) {
    Entry entry;
    TTF_Font* font = Font(std::clamp(text.fontSize, 1, 512));
    if (!font) {
        return entry;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(text.alignment));
    // White lets Draw tint the texture to any colour, so colour is not part of the cache key.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white,
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) {
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    ++_rasterized;
    return entry;
}

SdlText::Placed SdlText::Place(const TextDraw& text) {
    if (text.text.empty()) {
        return {};
    }
    // Zero makes SDL_ttf break lines only at newlines, so a wrapped rect narrower than a pixel
    // must not round down to it.
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(text.rect.width)) : 0;
    Key key{text.text, text.fontSize, wrapWidth, static_cast<int>(text.alignment)};
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        // A failed rasterization is cached too, so it is not tried again while the entry lives.
        it = _cache.emplace(std::move(key), Rasterize(text, wrapWidth)).first;
    }
    Entry& entry = it->second;
    entry.lastUsed = _frame;
    if (!entry.texture) {
        return {};
    }
    const float w = static_cast<float>(entry.width);
    const float h = static_cast<float>(entry.height);
    // Parts 0, 1 and 2 shift the text by none, half or all of the spare width: 80 pixels of text
    // in 200 move by 0, 60 or 120.
    const float x = text.rect.x + (text.rect.width - w) * 0.5f * HorizontalPart(text.alignment);
    const float y = text.rect.y + (text.rect.height - h) * 0.5f * VerticalPart(text.alignment);
    // Whole pixel positions keep the glyphs from being blurred or shifted between pixels.
    return {entry.texture, {std::round(x), std::round(y), w, h}};
}

void SdlText::Draw(const Placed& placed, Color color) {
    if (!placed.texture) {
        return;
    }
    // Colour and alpha mods stay on the shared texture, so each draw must set them again.
    SDL_SetTextureColorMod(placed.texture, color.Byte(color.r), color.Byte(color.g),
                           color.Byte(color.b));
    SDL_SetTextureAlphaMod(placed.texture, color.Byte(color.a));
    SDL_RenderCopyF(_renderer, placed.texture, nullptr, &placed.target);
}

void SdlText::EndFrame() {
    ++_frame;
    for (auto it = _cache.begin(); it != _cache.end();) {
        // An entry last used in frame 10 goes when _frame reaches 131.
        if (_frame - it->second.lastUsed > KeepUnusedFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quillbarrow::Engine
