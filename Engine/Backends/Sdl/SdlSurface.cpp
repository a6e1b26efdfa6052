#include "Engine/Backends/Sdl/SdlSurface.h"

#include <SDL2/SDL_image.h>

namespace Quillbarrow::Engine {

bool SdlSurface::SavePng(SDL_Surface& surface, const std::filesystem::path& file,
                         std::string& error) {
    if (IMG_SavePNG(&surface, file.c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

SdlSurfacePtr SdlSurface::LoadArgb(const std::filesystem::path& file) {
    SdlSurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return SdlSurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SdlSurfacePtr SdlSurface::CreateArgb(int width, int height) {
    return SdlSurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

SdlSurfacePtr SdlSurface::ReadPixels(SDL_Renderer* renderer) {
    // SDL reads the viewport: with a logical size, the letterboxed game area in output pixels.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    const int width = static_cast<int>(static_cast<float>(viewport.w) * scaleX + 0.5f);
    const int height = static_cast<int>(static_cast<float>(viewport.h) * scaleY + 0.5f);
    SdlSurfacePtr surface = CreateArgb(width, height);
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) != 0) {
        return nullptr;
    }
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0 || (logicalWidth == width && logicalHeight == height)) {
        return surface;
    }
    // High-DPI or a resized window: bring the picture back to the game's pixels.
    SdlSurfacePtr game = CreateArgb(logicalWidth, logicalHeight);
    if (!game || SDL_BlitScaled(surface.get(), nullptr, game.get(), nullptr) != 0) {
        return nullptr;
    }
    return game;
}

}  // namespace Quillbarrow::Engine
