#include "Engine/Backends/Sdl/SdlTextures.h"

#include <vector>

#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

namespace {
constexpr std::uint64_t KeepUnusedFrames = 120;

SDL_Texture* Create(SDL_Renderer* renderer, const PixelImage& image,
                    const std::vector<std::uint32_t>& pixels) {
    SDL_Texture* texture =
        SdlTextures::CreateBlended(renderer, pixels.data(), image.width, image.height);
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

const SdlTextures::Pair& SdlTextures::Get(SpriteId id, const SpriteLibrary& sprites) {
    if (id == 0) {
        id = sprites.White().Id();
    }
    auto it = _textures.find(id);
    if (it == _textures.end()) {
        it = _textures.emplace(id, Upload(sprites.Rasterize(id))).first;
    }
    return it->second;
}

const SdlTextures::Pair& SdlTextures::GetSized(SpriteId id, const SpriteLibrary& sprites, int width,
                                               int height, int degrees) {
    if (id == 0) {
        id = sprites.White().Id();
    }
    const auto key = std::make_tuple(id, width, height, degrees);
    auto it = _sized.find(key);
    if (it == _sized.end()) {
        const PixelImage image =
            sprites.RasterizeAt(id, width, height, static_cast<float>(degrees));
        it = _sized.emplace(key, Sized{Upload(image), 0}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.pair;
}

void SdlTextures::EndFrame() {
    ++_frame;
    for (auto it = _sized.begin(); it != _sized.end();) {
        if (_frame - it->second.lastUsed > KeepUnusedFrames) {
            Destroy(it->second.pair);
            it = _sized.erase(it);
        } else {
            ++it;
        }
    }
}

SdlTextures::Pair SdlTextures::Upload(const PixelImage& image) {
    if (image.Empty()) {
        return {};
    }
    std::vector<std::uint32_t> silhouette(image.pixels.size());
    for (std::size_t i = 0; i < silhouette.size(); ++i) {
        silhouette[i] = 0xFFFFFF00u | PixelImage::Alpha(image.pixels[i]);
    }
    ++_uploads;
    return {Create(_renderer, image, image.pixels), Create(_renderer, image, silhouette),
            image.width, image.height};
}

SDL_Texture* SdlTextures::CreateBlended(SDL_Renderer* renderer, const std::uint32_t* pixels,
                                        int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!surface) {
        return nullptr;
    }
    // ARGB is what the software renderer draws into: same-format blits take SDL's fast path.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_FreeSurface(argb);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace Quillbarrow::Engine
