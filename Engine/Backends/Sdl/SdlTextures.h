#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Engine/Backends/Sdl/SdlRowSpans.h"
#include "Engine/Math/Int2.h"
#include "Engine/Render/PixelImage.h"
#include "Engine/Render/Sprite.h"

namespace Quillbarrow::Engine {

class SpriteLibrary;

// The sprite library's images as textures of one renderer, uploaded on first use. A sprite's
// silhouette (its alpha with white colour), which the material effects tint, is made the first
// time an effect asks for it; until then the image keeps only its alpha. An image is asked for
// before it is known to show: it is drawn into pixels only when Make is called. For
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
        SDL_Texture* silhouette = nullptr;  // null until Silhouette makes it
        std::vector<std::uint8_t> alpha;    // the image's alpha while it has no silhouette
        int width = 0;
        int height = 0;
        bool opaque = false;  // no pixel of the image lets the target show through
        SdlRowSpans spans;    // of the image
        // Asked for, not yet drawn: what Make draws. Its size is known unless it is turned.
        bool pending = false;
        SpriteId sprite = 0;
        bool sized = false;
        int degrees = 0;
    };

    explicit SdlTextures(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // The textures of a sprite, pending until made; id 0 gives the library's plain white sprite.
    Pair& Get(SpriteId id, const SpriteLibrary& sprites);
    // The sprite drawn at exactly this size, turned clockwise by whole degrees; a turned copy
    // is larger, to hold the turned sprite. While that copy waits, the unturned image nearest
    // in size stands in, and standIn is set: it is to be stretched (and turned) to the draw.
    Pair& GetSized(SpriteId id, const SpriteLibrary& sprites, int width, int height, int degrees,
                   bool& standIn);
    // Draws and uploads a pending image; its textures stay null when the image is empty.
    void Make(Pair& pair, const SpriteLibrary& sprites);
    // The image's silhouette, made on first use; null for an empty image.
    SDL_Texture* Silhouette(Pair& pair);
    void EndFrame();
    [[nodiscard]] int UploadCount() const { return _uploads; }
    [[nodiscard]] int SilhouetteCount() const { return _silhouettes; }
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

    [[nodiscard]] static Pair Pending(SpriteId id, const SpriteLibrary& sprites, Int2 size,
                                      bool sized, int degrees);
    Pair Upload(PixelImage image);
    // The sprite's own image or unturned copy nearest to the size; null when it has none.
    [[nodiscard]] Pair* Nearest(SpriteId id, int width, int height);

    SDL_Renderer* _renderer;
    std::unordered_map<SpriteId, Pair> _textures;
    std::map<std::tuple<SpriteId, int, int, int>, Sized> _sized;
    std::uint64_t _frame = 0;
    int _uploads = 0;
    int _silhouettes = 0;
    std::vector<std::uint32_t> _scratch;  // the frame's silhouette pixels, one allocation a frame
    int _sizedThisFrame = 0;
};

}  // namespace Quillbarrow::Engine
