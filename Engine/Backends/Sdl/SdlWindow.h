#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Backends/Sdl/SdlDrawer.h"
#include "Engine/Backends/Sdl/SdlSurface.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Int2.h"
#include "Engine/Render/IRenderBackend.h"

namespace Quillbarrow::Engine {

struct SdlWindowOptions {
    std::string title = "Quillbarrow";
    Int2 gameSize{540, 960};  // the game's pixels; the window starts at this size
    bool forceSoftware = false;
    std::filesystem::path fontFile = SdlText::ConfiguredFontFile();
};

// A resizable, high-DPI aware window. The game draws at its own size and SDL letterboxes it
// into whatever the window becomes. GPU rendering when there is one, else software.
class SdlWindow final : public IRenderBackend {
public:
    // Throws std::runtime_error when video, the window, the renderer or the font fails, and
    // SdlNoDisplayError when there is no display to show the window on.
    explicit SdlWindow(const SdlWindowOptions& options = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Draw(const DrawList& list, const SpriteLibrary& sprites) override;
    void Present() override;

    // The drawn frame in the game's pixels; read before it is presented.
    [[nodiscard]] SdlSurfacePtr Capture();
    // Saves the next frame as PNG when it is presented.
    void RequestScreenshot(std::filesystem::path file) { _screenshot = std::move(file); }
    [[nodiscard]] const std::string& ScreenshotError() const { return _screenshotError; }

    // A window point (SDL's logical mouse coordinates, y down) as a game screen point (y up).
    [[nodiscard]] Float2 WindowToGame(Float2 windowPoint) const;
    [[nodiscard]] bool IsSoftware() const { return _software; }
    [[nodiscard]] SDL_Window* Handle() const { return _window; }
    [[nodiscard]] SdlDrawer& Drawer() { return *_drawer; }

    // Whether SDL's video driver is one that shows nothing and was not the one requested.
    [[nodiscard]] static bool IsInvisibleFallback(std::string_view driver,
                                                  std::string_view requested);

private:
    void CreateRenderer(bool forceSoftware);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    Int2 _gameSize;
    bool _software = false;
    std::filesystem::path _screenshot;
    std::string _screenshotError;
};

}  // namespace Quillbarrow::Engine
