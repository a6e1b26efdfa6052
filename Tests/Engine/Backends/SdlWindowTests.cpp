/*
 * Checks in a real window that a resize leaves the game picture in its own shape, that a
 * screenshot still has the game's 540 by 960 pixels, and that a window position maps to a game
 * position. It is skipped where no window can be opened.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Tests/Engine/Backends/RealWindow.h"
#include "Tests/Engine/Backends/SdlRenderTestsScene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

TEST(SdlWindow, AResizedWindowLetterboxesTheGameAndCapturesItAtItsOwnSize) {
    if (!RealWindow::HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run -a to test a real window";
    }
    RealWindow real;
    LogCapture log;
    std::string error;
    std::unique_ptr<SdlWindow> created = real.Open(error);
    if (!created) {
        GTEST_SKIP() << "no window could be opened: " << error;
    }
    SdlWindow* window = created.get();
    SdlTestRuntime test(std::move(created));
    test.Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene).SetBackgroundColor(Color(0, 0, 1));
        test.AddSprite(scene, {0, 0}, Color(1, 0, 0));
    });
    // Fitting 540 by 960 into a height of 720 scales by 0.75: the game is 405 wide and each bar
    // 277.5.
    SDL_SetWindowSize(window->Handle(), 960, 720);  // landscape: bars left and right
    SDL_PumpEvents();
    test.runtime.RunFrame();
    const auto file = std::filesystem::temp_directory_path() / "qb-window-resized.png";
    window->RequestScreenshot(file);
    test.runtime.RunFrame();
    ASSERT_TRUE(window->ScreenshotError().empty()) << window->ScreenshotError();
    const SdlSurfacePtr shot = SdlSurface::LoadArgb(file);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    const SDL_Color centre = PixelAt(*shot, 270, 480);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 60);
    // Blue is the camera's background, so a blue corner shows that the bars are not part of the
    // capture.
    const SDL_Color corner = PixelAt(*shot, 10, 10);
    EXPECT_GT(corner.b, 200);
    // Only y changes, as it is counted from the other edge of the game's height: 960 - 900 = 60.
    EXPECT_EQ(window->WindowToGame({100, 900}), Float2(100, 60));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace Quillbarrow::Tests
