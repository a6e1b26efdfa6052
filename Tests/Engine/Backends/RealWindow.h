#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Backends/Sdl/SdlWindow.h"

namespace Quillbarrow::Tests {

// A real X11 window for the tests that compare with one. The test runner asks for SDL's dummy
// video driver; while this lives the window tests get X11, and afterwards the other tests get
// their driver back and SDL's X11 connection is closed.
class RealWindow {
public:
    [[nodiscard]] static bool HasDisplay() {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }

    RealWindow() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE); }
    ~RealWindow() {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_Quit();
    }
    RealWindow(const RealWindow&) = delete;
    RealWindow& operator=(const RealWindow&) = delete;

    // The opened window, or null with the reason in error.
    std::unique_ptr<Engine::SdlWindow> Open(std::string& error) {
        try {
            return std::make_unique<Engine::SdlWindow>(Engine::SdlWindowOptions{});
        } catch (const std::runtime_error& failure) {
            error = failure.what();
            return nullptr;
        }
    }
};

}  // namespace Quillbarrow::Tests
