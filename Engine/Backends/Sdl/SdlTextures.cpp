#include "Engine/Backends/Sdl/SdlTextures.h"

#include <algorithm>
#include <vector>

#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Engine {

namespace {
constexpr std::uint64_t KeepUnusedFrames = 120;

// 0xRRGGBBAA to 0xAARRGGBB, what the software renderer draws into: same-format blits take SDL's
// fast path.
constexpr std::uint32_t ToArgb(std::uint32_t rgba) {
    return (rgba >> 8) | (rgba << 24);
}

// The sprite's alpha with white colour.
constexpr std::uint32_t SilhouetteArgb(std::uint32_t rgba) {
    return (rgba << 24) | 0x00FFFFFFu;
}

SDL_Texture* CreateArgb(SDL_Renderer* renderer, const std::uint32_t* pixels, int width,
                        int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        return nullptr;
    }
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
    _scratch = {};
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
    ++_uploads;
    const std::vector<std::uint32_t>& source = image.pixels;
    _scratch.resize(source.size());
    std::transform(source.begin(), source.end(), _scratch.begin(), ToArgb);
    SDL_Texture* picture = CreateSmooth(_renderer, _scratch, image.width, image.height);
    std::transform(source.begin(), source.end(), _scratch.begin(), SilhouetteArgb);
    return {picture, CreateSmooth(_renderer, _scratch, image.width, image.height), image.width,
            image.height};
}

SDL_Texture* SdlTextures::CreateBlended(SDL_Renderer* renderer, const std::uint32_t* pixels,
                                        int width, int height) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    std::transform(pixels, pixels + argb.size(), argb.begin(), ToArgb);
    return CreateArgb(renderer, argb.data(), width, height);
}

}  // namespace Quillbarrow::Engine
