/*
 * Draws one scene twice, once through a real SDL window and once through the offscreen renderer,
 * and requires the two pictures to agree almost pixel for pixel. The window's picture travels
 * through a PNG in the temporary directory, while the offscreen one is read straight from the
 * renderer's surface. Both runs share the scene builder and the number of frames, so a mismatch
 * points at the drawing path. Where there is no display, or no window opens, the comparison is
 * skipped instead of failed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Backends/Sdl/SdlWindow.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/MaterialEffects.h"
#include "Tests/Engine/Backends/RealWindow.h"
#include "Tests/Engine/Backends/SdlRenderTestsScene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Sprites with effects, a half-alpha group, a filled image and text: one of everything the
// backend draws differently.
void BuildScene(SdlTestRuntime& test, Scene& scene) {
    SdlTestRuntime::AddCamera(scene).SetBackgroundColor(Color::FromBytes(30, 30, 50));
    test.AddSprite(scene, {-1.5f, 2.0f}, Color(1, 0.5f, 0));
    auto& flashed = test.AddSprite(scene, {0.0f, 2.0f}, Color(0, 0.5f, 1));
    flashed.Material().SetFloat(MaterialEffects::GradBlend, 0.5f);
    flashed.Material().SetFloat(MaterialEffects::OutlineAlpha, 1.0f);
    auto& turned = test.AddSprite(scene, {1.5f, 2.0f}, Color(0.2f, 1, 0.2f));
    turned.GetTransform().SetLocalRotation(30.0f);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    // The group sits on the panel alone. Bar and label are its siblings, not its children, so the
    // half alpha does not reach them.
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    panel.AddComponent<Image>().SetColor(Color(0.8f, 0.3f, 0.8f));
    GameObject& bar = canvas.CreateChild("Bar");
    auto& rect = bar.AddComponent<RectTransform>();
    rect.SetSizeDelta({300, 30});
    rect.SetAnchoredPosition({0, -200});
    auto& image = bar.AddComponent<Image>();
    image.SetImageType(Image::Type::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    // A radial fill of 0.6 covers 0.6 * 360 = 216 degrees, so the cut edges are slanted as well as
    // straight.
    image.SetFillAmount(0.6f);
    GameObject& label = canvas.CreateChild("Label");
    label.AddComponent<RectTransform>().SetSizeDelta({400, 120});
    auto& text = label.AddComponent<Text>();
    text.SetText("Screenshots of the window and the offscreen renderer agree.");
    text.SetColor(Color::White());
}

// Share of pixels whose channels all lie within the tolerance of the other picture's.
double MatchingShare(SDL_Surface& a, SDL_Surface& b, int tolerance) {
    int matching = 0;
    // The loops run over the size of a and read b at the same coordinates, so both surfaces must
    // have the same size. The test asserts the size of the loaded picture before it calls this.
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const SDL_Color p = PixelAt(a, x, y);
            const SDL_Color q = PixelAt(b, x, y);
            // The channels are promoted to int before the subtraction, so a negative difference
            // does not wrap. With a tolerance of 16, 100 against 116 matches and 100 against 117
            // does not; alpha is not compared.
            matching += std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
                                std::abs(p.b - q.b) <= tolerance
                            ? 1
                            : 0;
        }
    }
    return static_cast<double>(matching) / (a.w * a.h);
}

TEST(SdlScreenshot, AWindowShowsWhatTheOffscreenRendererDraws) {
    if (!RealWindow::HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run -a to compare with a real window";
    }
    RealWindow real;
    LogCapture log;
    const auto directory = std::filesystem::temp_directory_path();
    const auto windowFile = directory / "qb-screenshot-window.png";

    std::string error;
    std::unique_ptr<SdlWindow> created = real.Open(error);
    if (!created) {
        GTEST_SKIP() << "no window could be opened: " << error;
    }
    // The runtime takes over the window below, so a plain pointer is kept for the screenshot
    // calls. It is used only inside the block in which that runtime lives.
    SdlWindow* window = created.get();
    {
        SdlTestRuntime test(std::move(created));
        test.Load([&](Scene& scene) { BuildScene(test, scene); });
        test.runtime.RunFrames(3);
        // The request comes before the frame that is to be captured, and the error is read after
        // that frame has run.
        window->RequestScreenshot(windowFile);
        test.runtime.RunFrame();
        ASSERT_TRUE(window->ScreenshotError().empty()) << window->ScreenshotError();
    }
    auto backend = std::make_unique<SdlOffscreenRenderer>(Int2{540, 960});
    SdlOffscreenRenderer* offscreen = backend.get();
    SdlTestRuntime test(std::move(backend));
    test.Load([&](Scene& scene) { BuildScene(test, scene); });
    // Four frames here match the three plus one that the window ran.
    test.runtime.RunFrames(4);

    const SdlSurfacePtr fromWindow = SdlSurface::LoadArgb(windowFile);
    ASSERT_TRUE(fromWindow);
    ASSERT_EQ(fromWindow->w, 540);
    ASSERT_EQ(fromWindow->h, 960);
    // Of 540 * 960 = 518400 pixels, at most 5183 may differ by more than 16 in some channel.
    EXPECT_GT(MatchingShare(*fromWindow, offscreen->Surface(), 16), 0.99);
    std::filesystem::remove(windowFile);
}

}  // namespace
}  // namespace Quillbarrow::Tests
