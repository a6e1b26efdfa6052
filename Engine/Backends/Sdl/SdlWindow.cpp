/*
 * Opens SDL video, the window, the renderer and the drawer in that order, and takes them down in
 * reverse, both in the destructor and when construction fails part way. A frame goes through Draw
 * to the drawer, then Present shows it, first saving a screenshot if one was requested. The GPU
 * renderer is tried first unless software is forced.
 */
#include "Engine/Backends/Sdl/SdlWindow.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Engine/Backends/Sdl/SdlNoDisplayError.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

namespace {
std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

bool SdlWindow::IsInvisibleFallback(std::string_view driver, std::string_view requested) {
    std::string asked(requested);
    std::transform(asked.begin(), asked.end(), asked.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool invisible = driver == "offscreen" || driver == "dummy";
    // A substring test, so a list also counts as a request: "X11,Dummy" is lowered to "x11,dummy"
    // and contains "dummy", giving false. With nothing requested, either driver gives true.
    return invisible && asked.find(driver) == std::string::npos;
}

SdlWindow::SdlWindow(const SdlWindowOptions& options) : _gameSize(options.gameSize) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Failure("cannot start SDL video");
    }
    // With no display SDL falls back to a driver that draws nowhere, unless that one was asked
    // for (tests ask for the dummy driver).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && IsInvisibleFallback(driver, requested ? requested : "")) {
        // Copied before video shuts down, so the error does not rely on SDL's own string
        // afterwards.
        const std::string name = driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlNoDisplayError(name);
    }
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         _gameSize.x, _gameSize.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // The destructor does not run for a constructor that throws, so each failure after video
        // has started must undo the earlier steps itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Failure("cannot open the window");
    }
    try {
        CreateRenderer(options.forceSoftware);
        _drawer = std::make_unique<SdlDrawer>(_renderer, options.fontFile);
    } catch (...) {
        // Null when CreateRenderer itself threw; set when only the drawer failed.
        if (_renderer) {
            SDL_DestroyRenderer(_renderer);
        }
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

void SdlWindow::CreateRenderer(bool forceSoftware) {
    if (!forceSoftware) {
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!_renderer) {
        if (!forceSoftware) {
            Log::Info(std::string("No GPU renderer (") + SDL_GetError() +
                      "); drawing in software.");
        }
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        _software = true;
    }
    if (!_renderer) {
        throw Failure("cannot create a renderer");
    }
    // Set on whichever renderer was made, so drawing uses game pixels with the GPU and in software
    // alike.
    SDL_RenderSetLogicalSize(_renderer, _gameSize.x, _gameSize.y);
}

SdlWindow::~SdlWindow() {
    // The drawer was built on the renderer, so it goes first, while the renderer still exists.
    _drawer.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Draw(const DrawList& list, const SpriteLibrary& sprites) {
    _drawer->Draw(list, sprites);
}

SdlSurfacePtr SdlWindow::Capture() {
    return SdlSurface::ReadPixels(_renderer);
}

void SdlWindow::Present() {
    if (!_screenshot.empty()) {
        // Read before SDL_RenderPresent, after which the back buffer's contents are no longer
        // defined.
        SdlSurfacePtr frame = Capture();
        _screenshotError.clear();
        if (!frame) {
            _screenshotError = std::string("cannot read the window's pixels: ") + SDL_GetError();
        } else {
            SdlSurface::SavePng(*frame, _screenshot, _screenshotError);
        }
        // Cleared on failure too: a request gets one attempt, and its error stays readable until
        // the next one.
        _screenshot.clear();
    }
    SDL_RenderPresent(_renderer);
}

Float2 SdlWindow::WindowToGame(Float2 windowPoint) const {
    // With a height of 960, y 0 at the top becomes 960 and y 960 becomes 0.
    return {windowPoint.x, static_cast<float>(_gameSize.y) - windowPoint.y};
}

}  // namespace Quillbarrow::Engine
