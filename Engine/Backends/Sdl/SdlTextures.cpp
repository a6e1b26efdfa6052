/*
 * Turns sprites into SDL textures in two steps: asking for a sprite gives a pending pair, and Make
 * later rasterizes and uploads it. Full images stay in one map until destruction, while copies at
 * a shown size live in another and are dropped at the end of a frame once long unused. Until such
 * a copy is made, the nearest unturned image can stand in. Silhouettes are built on demand from
 * the alpha kept at upload. The renderer must outlive this object.
 */
#include "Engine/Backends/Sdl/SdlTextures.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

namespace {
// A copy last asked for in frame 10 goes when the counter reaches 131, as 131 - 10 = 121 exceeds
// 120.
constexpr std::uint64_t KeepUnusedFrames = 120;

// 0xRRGGBBAA to 0xAARRGGBB, what the software renderer draws into: same-format blits take SDL's
// fast path.
constexpr std::uint32_t ToArgb(std::uint32_t rgba) {
    // 0x11223344 becomes 0x00112233 | 0x44000000 = 0x44112233.
    return (rgba >> 8) | (rgba << 24);
}

// An alpha with white colour.
constexpr std::uint32_t SilhouetteArgb(std::uint8_t alpha) {
    return (std::uint32_t{alpha} << 24) | 0x00FFFFFFu;
}

SDL_Texture* CreateArgb(SDL_Renderer* renderer, const std::uint32_t* pixels, int width,
                        int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        return nullptr;
    }
    // The pitch is in bytes, four a pixel. A failed upload destroys the texture, so the caller
    // gets a filled one or null.
    if (SDL_UpdateTexture(texture, nullptr, pixels, width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* CreateSmooth(SDL_Renderer* renderer, const std::vector<std::uint32_t>& argb, int width,
                          int height) {
    SDL_Texture* texture = CreateArgb(renderer, argb.data(), width, height);
    if (texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void Destroy(const SdlTextures::Pair& pair) {
    SDL_DestroyTexture(pair.image);
    SDL_DestroyTexture(pair.silhouette);
}
}  // namespace

SdlTextures::~SdlTextures() {
    for (auto& [id, pair] : _textures) {
        Destroy(pair);
    }
    for (auto& [key, sized] : _sized) {
        Destroy(sized.pair);
    }
}

SdlTextures::Pair& SdlTextures::Get(SpriteId id, const SpriteLibrary& sprites) {
    if (id == 0) {
        // Resolved before the look-up, so 0 and the white sprite's own id share one entry.
        id = sprites.White().Id();
    }
    auto it = _textures.find(id);
    if (it == _textures.end()) {
        it = _textures.emplace(id, Pending(id, sprites, sprites.PixelSize(id), false, 0)).first;
    }
    // References into an unordered_map survive later insertions, so the pair stays valid while
    // others are added.
    return it->second;
}

SdlTextures::Pair& SdlTextures::GetSized(SpriteId id, const SpriteLibrary& sprites, int width,
                                         int height, int degrees, bool& standIn) {
    if (id == 0) {
        id = sprites.White().Id();
    }
    const auto key = std::make_tuple(id, width, height, degrees);
    auto it = _sized.find(key);
    if (it == _sized.end()) {
        it = _sized.emplace(key, Sized{{}, _frame, _frame, false}).first;
    }
    Sized& sized = it->second;
    sized.lastUsed = _frame;
    standIn = false;
    if (sized.made) {
        return sized.pair;
    }
    if (sized.firstSeen == _frame || _sizedThisFrame >= MaxSizedPerFrame) {
        if (Pair* nearest = Nearest(id, width, height)) {
            standIn = true;
            return *nearest;
        }
    }
    ++_sizedThisFrame;
    sized.pair = Pending(id, sprites, {width, height}, true, degrees);
    // Set although no pixels exist yet: from here on the copy's own pair is returned, pending
    // until Make fills it.
    sized.made = true;
    return sized.pair;
}

SdlTextures::Pair SdlTextures::Pending(SpriteId id, const SpriteLibrary& sprites, Int2 size,
                                       bool sized, int degrees) {
    Pair pair;
    // An unknown sprite's image is empty: nothing to draw, nothing to stand in.
    pair.pending = sprites.Contains(id);
    pair.sprite = id;
    pair.sized = sized;
    pair.degrees = degrees;
    if (pair.pending) {
        pair.width = size.x;
        pair.height = size.y;
    }
    return pair;
}

void SdlTextures::Make(Pair& pair, const SpriteLibrary& sprites) {
    if (!pair.pending) {
        return;
    }
    PixelImage image = pair.sized ? sprites.RasterizeAt(pair.sprite, pair.width, pair.height,
                                                        static_cast<float>(pair.degrees))
                                  : sprites.Rasterize(pair.sprite);
    // Upload returns a fresh pair that is not pending, so even an empty image is not tried again.
    // Width and height now come from the image itself, which matters for a turned copy.
    Pair made = Upload(std::move(image));
    made.sprite = pair.sprite;
    made.sized = pair.sized;
    made.degrees = pair.degrees;
    pair = std::move(made);
}

SdlTextures::Pair* SdlTextures::Nearest(SpriteId id, int width, int height) {
    Pair* nearest = nullptr;
    int distance = 0;
    const auto consider = [&](Pair& pair) {
        // For 100x50, an image of 128x64 is 28 + 14 = 42 away and a copy of 90x50 is 10 away, so
        // the copy wins. On a tie the first one considered stays.
        const int d = std::abs(pair.width - width) + std::abs(pair.height - height);
        if ((pair.image || pair.pending) && (!nearest || d < distance)) {
            nearest = &pair;
            distance = d;
        }
    };
    if (const auto own = _textures.find(id); own != _textures.end()) {
        consider(own->second);
    }
    // Keys sort by id first, so the smallest possible key of this id finds the start of its
    // copies, and the loop ends at the next id.
    const auto first = _sized.lower_bound(std::make_tuple(id, INT_MIN, INT_MIN, INT_MIN));
    for (auto it = first; it != _sized.end() && std::get<0>(it->first) == id; ++it) {
        if (std::get<3>(it->first) == 0) {
            consider(it->second.pair);
        }
    }
    return nearest;
}

void SdlTextures::EndFrame() {
    // Counted up first, so a size first seen in the frame just ended is no longer new. Pairs from
    // GetSized must not be kept past this call, as the loop below may erase them.
    ++_frame;
    _scratch = {};
    _sizedThisFrame = 0;
    for (auto it = _sized.begin(); it != _sized.end();) {
        if (_frame - it->second.lastUsed > KeepUnusedFrames) {
            Destroy(it->second.pair);
            it = _sized.erase(it);
        } else {
            ++it;
        }
    }
}

SdlTextures::Pair SdlTextures::Upload(PixelImage image) {
    if (image.Empty()) {
        return {};
    }
    ++_uploads;
    std::vector<std::uint32_t>& pixels = image.pixels;
    Pair pair;
    pair.width = image.width;
    pair.height = image.height;
    pair.opaque = IsOpaque(pixels);
    pair.spans = SdlRowSpans::Of(image);
    if (!pair.opaque) {  // an opaque image's silhouette is all white
        // Taken before the pixels are reordered below, since Alpha reads the RGBA layout.
        pair.alpha.resize(pixels.size());
        std::transform(pixels.begin(), pixels.end(), pair.alpha.begin(), PixelImage::Alpha);
    }
    // Turned in place: a large image is not copied again on its way to the texture.
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), ToArgb);
    pair.image = CreateSmooth(_renderer, pixels, image.width, image.height);
    return pair;
}

SDL_Texture* SdlTextures::Silhouette(Pair& pair) {
    if (pair.silhouette || !pair.image) {
        return pair.silhouette;
    }
    ++_silhouettes;
    _scratch.resize(static_cast<std::size_t>(pair.width) * pair.height);
    if (pair.opaque) {
        std::fill(_scratch.begin(), _scratch.end(), SilhouetteArgb(255));
    } else {
        std::transform(pair.alpha.begin(), pair.alpha.end(), _scratch.begin(), SilhouetteArgb);
    }
    pair.silhouette = CreateSmooth(_renderer, _scratch, pair.width, pair.height);
    pair.alpha = {};
    return pair.silhouette;
}

bool SdlTextures::IsOpaque(const std::vector<std::uint32_t>& pixels) {
    // all_of is true for no pixels, so an empty image is ruled out first.
    return !pixels.empty() && std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) {
        return PixelImage::Alpha(p) == 255;
    });
}

SDL_Texture* SdlTextures::CreateBlended(SDL_Renderer* renderer, const std::uint32_t* pixels,
                                        int width, int height) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    std::transform(pixels, pixels + argb.size(), argb.begin(), ToArgb);
    return CreateArgb(renderer, argb.data(), width, height);
}

}  // namespace Quillbarrow::Engine
