#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Quillbarrow::Engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// PNG files and pixel reads for screenshots.
class SdlSurface {
public:
    // Writes the surface as PNG; on failure returns false and says why.
    static bool SavePng(SDL_Surface& surface, const std::filesystem::path& file,
                        std::string& error);
    // Reads a PNG (or any image SDL_image knows) as 32-bit ARGB; null when it cannot. Throws
    // std::runtime_error when SDL_image itself cannot be loaded.
    [[nodiscard]] static SdlSurfacePtr LoadArgb(const std::filesystem::path& file);
    // Everything the renderer has drawn, as ARGB.
    [[nodiscard]] static SdlSurfacePtr ReadPixels(SDL_Renderer* renderer);
    [[nodiscard]] static SdlSurfacePtr CreateArgb(int width, int height);
};

}  // namespace Quillbarrow::Engine
