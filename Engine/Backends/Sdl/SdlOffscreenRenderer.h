#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Backends/Sdl/SdlDrawer.h"
#include "Engine/Backends/Sdl/SdlSurface.h"
#include "Engine/Math/Int2.h"
#include "Engine/Render/IRenderBackend.h"

namespace Quillbarrow::Engine {

// SDL's software renderer drawing into a surface in memory: needs no display at all.
class SdlOffscreenRenderer final : public IRenderBackend {
public:
    // Throws std::runtime_error when the surface, the renderer or the font cannot be made.
    explicit SdlOffscreenRenderer(
        Int2 size, const std::filesystem::path& fontFile = SdlText::ConfiguredFontFile());
    ~SdlOffscreenRenderer() override;
    SdlOffscreenRenderer(const SdlOffscreenRenderer&) = delete;
    SdlOffscreenRenderer& operator=(const SdlOffscreenRenderer&) = delete;

    void Draw(const DrawList& list, const SpriteLibrary& sprites) override;
    void Present() override {}

    // The last frame drawn.
    [[nodiscard]] SDL_Surface& Surface() { return *_surface; }
    bool SavePng(const std::filesystem::path& file, std::string& error);
    [[nodiscard]] SdlDrawer& Drawer() { return *_drawer; }

private:
    SdlSurfacePtr _surface;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
};

}  // namespace Quillbarrow::Engine
