#include "Engine/Backends/Sdl/SdlSurface.h"

#include <SDL2/SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "Engine/Backends/Sdl/SdlLoadedLibrary.h"

namespace Quillbarrow::Engine {

namespace {

// SDL_image's functions in use here. It, and the codec libraries it brings, are mapped the first
// time a PNG is read or written rather than at start.
struct Image {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG_RW) SavePngRw = nullptr;
};

void BindImage(const SdlLoadedLibrary& library, Image& image) {
    library.Bind(image.Load, "IMG_Load");
    library.Bind(image.SavePngRw, "IMG_SavePNG_RW");
}

// Throws std::runtime_error naming what is missing.
const Image& LoadedImage() {
    return SdlLoadedLibrary::Once<Image>("libSDL2_image-2.0.so.0", &BindImage);
}

// The file a name's bytes land in: what a symbolic link names, so the link stays a link.
std::filesystem::path WrittenFile(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ignored))) {
        return std::filesystem::weakly_canonical(file, ignored);
    }
    return file;
}

std::string SystemError() {
    return std::strerror(errno);
}

// The permissions a newly created file gets.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes the PNG to an open file, checking every write, the last flush and the sync; on
// failure says why. Closes the file.
bool WritePng(const Image& image, SDL_Surface& surface, int fd, std::string& why) {
    if (fchmod(fd, NewFileMode()) != 0) {
        why = SystemError();
        close(fd);
        return false;
    }
    std::FILE* stream = fdopen(fd, "wb");
    if (!stream) {
        why = SystemError();
        close(fd);
        return false;
    }
    SDL_RWops* out = SDL_RWFromFP(stream, SDL_FALSE);
    bool ok = out && image.SavePngRw(&surface, out, 1) == 0;
    if (!ok) {
        why = SDL_GetError();  // SDL_image reports through SDL
    }
    errno = 0;
    if (ok && (std::fflush(stream) != 0 || std::ferror(stream) || fsync(fd) != 0)) {
        why = errno != 0 ? SystemError() : "write error";
        ok = false;
    }
    if (std::fclose(stream) != 0 && ok) {
        why = SystemError();
        ok = false;
    }
    return ok;
}

}  // namespace

// Written to a temporary file beside the target and renamed over it: a failed write leaves
// whatever was there before, never a partial PNG under the name.
bool SdlSurface::SavePng(SDL_Surface& surface, const std::filesystem::path& file,
                         std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "cannot write " + file.string() + ": " + why;
        return false;
    };
    const Image* image = nullptr;
    try {
        image = &LoadedImage();
    } catch (const std::runtime_error& e) {
        return fail(e.what());
    }
    const std::filesystem::path target = WrittenFile(file);
    std::error_code ignored;
    const auto status = std::filesystem::status(target, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return fail("not a regular file");
    }
    // A hidden name beside the target, so the rename stays on one file system.
    std::string name = target.filename().string();
    name.insert(0, 1, '.');
    name.append(".XXXXXX");
    std::string temp = (target.parent_path() / name).string();
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        return fail(SystemError());
    }
    std::string why;
    bool ok = WritePng(*image, surface, fd, why);
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        why = SystemError();
        ok = false;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return fail(why);
    }
    return true;
}

SdlSurfacePtr SdlSurface::LoadArgb(const std::filesystem::path& file) {
    SdlSurfacePtr loaded(LoadedImage().Load(file.c_str()));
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
