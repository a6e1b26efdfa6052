#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Engine/Backends/Sdl/SdlRowSpans.h"
#include "Engine/Render/PixelImage.h"
#include "Engine/Render/Sprite.h"

namespace Quillbarrow::Engine {

class SpriteLibrary;

// The sprite library's images as textures of one renderer, uploaded on first use. Each sprite
// also gets a silhouette (its alpha with white colour) that the material effects tint. For
// software rendering, where stretching is the slow part, sprites can also be drawn afresh at
// the size they are shown; those copies are freed when not drawn for a while. While the sprite
// has another image to stretch, a size is drawn afresh only when asked for again in a later
// frame (a size passed through by a pulse is stretched instead), and only a few a frame, so no
// frame stalls on drawing copies.
class SdlTextures {
public:
    static constexpr int MaxSizedPerFrame = 2;

    struct Pair {
        SDL_Texture* image = nullptr;
        SDL_Texture* silhouette = nullptr;
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel of the image lets the target show through
        SdlRowSpans spans;    // of the image
    };

    explicit SdlTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The textures of a sprite; id 0 gives the library's plain white sprite.
    const Pair& Get(SpriteId id, const SpriteLibrary& sprites);
    // The sprite drawn at exactly this size, turned clockwise by whole degrees; a turned copy
    // is larger, to hold the turned sprite. While that copy waits, the unturned image nearest
    // in size stands in, and standIn is set: it is to be stretched (and turned) to the draw.
    const Pair& GetSized(SpriteId id, const SpriteLibrary& sprites, int width, int height,
                         int degrees, bool& standIn);
    void EndFrame();
    [[nodiscard]] int UploadCount() const { return _uploads; }
    [[nodiscard]] std::size_t SizedCount() const { return _sized.size(); }

    // Whether RGBA8888 pixels are all fully opaque: such an image needs no blending.
    [[nodiscard]] static bool IsOpaque(const std::vector<std::uint32_t>& pixels);
    // RGBA8888 pixels, row after row, as an alpha-blended texture; null when SDL cannot make it.
    [[nodiscard]] static SDL_Texture* CreateBlended(SDL_Renderer* renderer,
                                                    const std::uint32_t* pixels, int width,
                                                    int height);

private:
    struct Sized {
        Pair pair;  // empty until made
        std::uint64_t lastUsed = 0;
        std::uint64_t firstSeen = 0;
        bool made = false;  // an empty image stays empty: it is not drawn again
    };

    Pair Upload(const PixelImage& image);
    // The sprite's own image or unturned copy nearest to the size; null when it has none.
    [[nodiscard]] const Pair* Nearest(SpriteId id, int width, int height) const;

    SDL_Renderer* _renderer;
    std::unordered_map<SpriteId, Pair> _textures;
    std::map<std::tuple<SpriteId, int, int, int>, Sized> _sized;
    std::uint64_t _frame = 0;
    int _uploads = 0;
    std::vector<std::uint32_t> _scratch;  // the frame's upload pixels, one allocation a frame
    int _sizedThisFrame = 0;
};

}  // namespace Quillbarrow::Engine
