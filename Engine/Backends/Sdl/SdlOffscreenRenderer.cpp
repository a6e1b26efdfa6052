/*
 * Ties a surface, a software renderer and a drawer together so that frames end up in memory, where
 * they can be saved.
 */
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"

#include <stdexcept>

namespace Quillbarrow::Engine {

SdlOffscreenRenderer::SdlOffscreenRenderer(Int2 size, const std::filesystem::path& fontFile)
    : _surface(SdlSurface::CreateArgb(size.x, size.y)) {
    if (!_surface) {
        throw std::runtime_error(std::string("cannot create the offscreen surface: ") +
                                 SDL_GetError());
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface.get());
    if (!_renderer) {
        throw std::runtime_error(std::string("cannot create the software renderer: ") +
                                 SDL_GetError());
    }
    // A constructor that throws gets no destructor call, so the raw renderer is freed here; the
    // surface frees itself.
    try {
        _drawer = std::make_unique<SdlDrawer>(_renderer, fontFile, _surface.get());
    } catch (...) {
        SDL_DestroyRenderer(_renderer);
        throw;
    }
}

SdlOffscreenRenderer::~SdlOffscreenRenderer() {
    // The drawer goes first because its textures belong to the renderer. The surface, being a
    // member, outlives both.
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
}

void SdlOffscreenRenderer::Draw(const DrawList& list, const SpriteLibrary& sprites) {
    _drawer->Draw(list, sprites);
}

bool SdlOffscreenRenderer::SavePng(const std::filesystem::path& file, std::string& error) {
    return SdlSurface::SavePng(*_surface, file, error);
}

}  // namespace Quillbarrow::Engine
