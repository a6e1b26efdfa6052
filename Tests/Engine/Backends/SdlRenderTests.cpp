/*
 * Draws small scenes into an offscreen SDL surface and compares single pixels, and the counters of
 * the sprite, texture, baked look and text caches, with expected values. A test builds its scene
 * in Load, which already draws one frame, then changes something and runs more frames. The
 * counters add up over the life of a renderer, so the number of frames run before a check is part
 * of what it expects, and an extra frame can change the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/MaterialEffects.h"
#include "Tests/Engine/Backends/SdlRenderTestsScene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class SdlRenderTest : public ::testing::Test {
protected:
    SdlRenderTest() {
        auto backend = std::make_unique<SdlOffscreenRenderer>(Int2{540, 960});
        // Taken before the move, as the runtime owns the renderer from then on; the pointer is
        // good as long as test lives.
        offscreen = backend.get();
        test = std::make_unique<SdlTestRuntime>(std::move(backend));
    }

    SDL_Color At(int x, int y) { return PixelAt(offscreen->Surface(), x, y); }
    // Screen pixel of a world point with the default camera (96 pixels a unit).
    static int X(float world) { return static_cast<int>(270 + world * 96); }
    // World y grows upwards and screen y downwards, hence the minus: Y(2) = 480 - 192 = 288.
    static int Y(float world) { return static_cast<int>(480 - world * 96); }

    // Declared first, so it is there before the runtime is built and outlives it.
    LogCapture log;
    SdlOffscreenRenderer* offscreen = nullptr;
    std::unique_ptr<SdlTestRuntime> test;
};

// Alpha is not compared. The tolerance is for each channel, in byte steps from 0 to 255.
void ExpectColor(SDL_Color actual, int r, int g, int b, int tolerance = 3) {
    EXPECT_NEAR(actual.r, r, tolerance);
    EXPECT_NEAR(actual.g, g, tolerance);
    EXPECT_NEAR(actual.b, b, tolerance);
}

void SetParameter(SpriteRenderer& renderer, std::string_view name, float value) {
    MaterialPropertyBlock block;
    // Start from the block already set, so that a second call for the same sprite adds its
    // parameter and keeps the first.
    renderer.GetPropertyBlock(block);
    block.SetFloat(name, value);
    renderer.SetPropertyBlock(block);
}

TEST_F(SdlRenderTest, SpritesShowTheirTintAndEveryMaterialEffect) {
    const Color blue(0, 0, 1);
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        test->AddSprite(scene, {-2, 0}, blue);
        SetParameter(test->AddSprite(scene, {-1, 0}, blue), MaterialEffects::GradBlend, 1.0f);
        // This effect is set on the material, the other three through property blocks, so both
        // ways are covered.
        test->AddSprite(scene, {0, 0}, blue)
            .Material()
            .SetFloat(MaterialEffects::HitEffectBlend, 0.5f);
        SetParameter(test->AddSprite(scene, {1, 0}, blue), MaterialEffects::OverlayBlend, 1.0f);
        SetParameter(test->AddSprite(scene, {2, 0}, blue), MaterialEffects::OutlineAlpha, 1.0f);
    });
    const Color hit = MaterialEffects::HitColor;
    const Color overlay = MaterialEffects::OverlayColor;
    const Color outline = MaterialEffects::OutlineColor;
    ExpectColor(At(X(-2), Y(0)), 0, 0, 255);
    ExpectColor(At(X(-1), Y(0)), 255, 255, 255);
    // Half of the sprite's colour is kept and half comes from the hit colour; blue has no red or
    // green, so just the last channel starts from 0.5.
    ExpectColor(At(X(0), Y(0)), hit.Byte(hit.r * 0.5f), hit.Byte(hit.g * 0.5f),
                hit.Byte(0.5f + hit.b * 0.5f));
    ExpectColor(At(X(1), Y(0)), overlay.Byte(overlay.r), overlay.Byte(overlay.g),
                overlay.Byte(overlay.b));
    ExpectColor(At(X(2), Y(0)), 0, 0, 255);
    // Just outside the sprite's edge: the outline where it is on, the background elsewhere.
    const int outside = 24 + 1;
    // The sprite is 0.5 units wide, 48 pixels, so its edge is 24 from the centre and 25 lies past
    // it.
    ExpectColor(At(X(2) + outside, Y(0)), outline.Byte(outline.r), outline.Byte(outline.g),
                outline.Byte(outline.b));
    ExpectColor(At(X(-2) + outside, Y(0)), 0, 0, 0);
}

TEST_F(SdlRenderTest, ASpriteShownAtAnotherSizeIsDrawnOnlyAtThatSize) {
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        test->AddSprite(scene, {0, 0}, Color::White());
    });
    test->runtime.RunFrame();
    // The 100-pixel square is shown 48 pixels wide: its own image is never needed.
    EXPECT_EQ(test->render->Sprites().RasterizedCount(), 1);
    EXPECT_EQ(offscreen->Drawer().Textures().UploadCount(), 1);
    EXPECT_EQ(offscreen->Drawer().Textures().SilhouetteCount(), 0);  // no effect asks for it
    ExpectColor(At(X(0), Y(0)), 255, 255, 255);
    ExpectColor(At(X(0) + 25, Y(0)), 0, 0, 0);
}

TEST_F(SdlRenderTest, TheOutlineFollowsTheSpritesOwnShapeWhateverItsColours) {
    // A blue circle: its silhouette must come from its alpha, not from a colour channel.
    SpriteDefinition definition = SdlTestRuntime::SquareDefinition();
    definition.name = "BlueCircle";
    definition.layers.front().kind = ShapeKind::Circle;
    definition.layers.front().fill.from = definition.layers.front().fill.to = Color(0, 0, 1);
    const Sprite circle = test->render->Sprites().Define(definition);
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        auto& outlined = test->AddSprite(scene, {0, 0}, Color::White());
        outlined.SetSprite(circle);
        SetParameter(outlined, MaterialEffects::OutlineAlpha, 1.0f);
    });
    // The radius is 24 pixels, so 25 to the right is in the outline. The corner point, 21 across
    // and 21 up, is about 29.7 from the centre, past the outline as well.
    const Color outline = MaterialEffects::OutlineColor;
    ExpectColor(At(X(0), Y(0)), 0, 0, 255);
    ExpectColor(At(X(0) + 25, Y(0)), outline.Byte(outline.r), outline.Byte(outline.g),
                outline.Byte(outline.b));
    // Off the circle, in the square's corner, there is neither sprite nor outline.
    ExpectColor(At(X(0) + 21, Y(0) - 21), 0, 0, 0);
    // Made once, for the first outline drawn, and kept.
    test->runtime.RunFrame();
    EXPECT_EQ(offscreen->Drawer().Textures().SilhouetteCount(), 1);
}

TEST_F(SdlRenderTest, ASteadyTintedOrOutlinedLookIsBakedAndDrawsAsBefore) {
    const Color blue(0, 0, 1);
    SpriteRenderer* flashing = nullptr;
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        test->AddSprite(scene, {-2, 0}, blue);
        SetParameter(test->AddSprite(scene, {1, 0}, blue), MaterialEffects::OverlayBlend, 0.4f);
        auto& outlined = test->AddSprite(scene, {2, 0}, blue);
        SetParameter(outlined, MaterialEffects::OutlineAlpha, 1.0f);
        SetParameter(outlined, MaterialEffects::OverlayBlend, 0.4f);
        // Drawn at (270, 288), far from the points compared below, so its changes cannot disturb
        // them.
        flashing = &test->AddSprite(scene, {0, 2}, Color::White());
    });
    // The first frame draws every look the ordinary way.
    const int points[][2] = {{X(-2), Y(0)},     {X(1), Y(0)},      {X(2), Y(0)},
                             {X(2) + 25, Y(0)}, {X(2), Y(0) - 25}, {X(2) + 30, Y(0)}};
    // Kept as the reference: three sprite centres, the outline to the right of and above the last
    // one, and a point 30 pixels out.
    std::vector<SDL_Color> first;
    for (const auto& p : points) {
        first.push_back(At(p[0], p[1]));
    }
    EXPECT_EQ(offscreen->Drawer().Looks().BakedCount(), 0u);
    for (int frame = 1; frame <= 3; ++frame) {
        // 0.2, 0.4, 0.6: no value comes twice, so this look does not settle.
        SetParameter(*flashing, MaterialEffects::GradBlend, 0.2f * static_cast<float>(frame));
        test->runtime.RunFrame();
    }
    // The steady tinted and outlined looks are baked (the blue sprite's tint too); the flash,
    // new every frame, never is.
    EXPECT_EQ(offscreen->Drawer().Looks().BakedCount(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        const SDL_Color now = At(points[i][0], points[i][1]);
        // Baking may shift a channel by a few steps, hence 12 in place of 3.
        ExpectColor(now, first[i].r, first[i].g, first[i].b, 12);
    }
}

TEST_F(SdlRenderTest, LooksSettlingTogetherAreBakedAFewAFrameAndDrawTheSameMeanwhile) {
    constexpr int Looks = 6;
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        // Overlays from 0.1 to 0.6 make six different looks; equal ones could share a single bake
        // and spoil the count.
        for (int i = 0; i < Looks; ++i) {
            SetParameter(test->AddSprite(scene, {-2.5f + static_cast<float>(i), 0}, Color(0, 0, 1)),
                         MaterialEffects::OverlayBlend, 0.1f * static_cast<float>(i + 1));
        }
    });
    std::vector<SDL_Color> first;
    for (int i = 0; i < Looks; ++i) {
        first.push_back(At(X(-2.5f + static_cast<float>(i)), Y(0)));
    }
    const auto baked = [&] { return static_cast<int>(offscreen->Drawer().Looks().BakedCount()); };
    EXPECT_EQ(baked(), 0);
    // The bound on frame ends the loop if baking stalls; the check after it then reports the
    // shortfall.
    for (int frame = 1; baked() < Looks && frame <= Looks; ++frame) {
        test->runtime.RunFrame();
        // Load's frame has shown the looks once, so each frame from here bakes up to the limit.
        // With a limit of 2 the counts would be 2, 4 and 6.
        EXPECT_EQ(baked(), std::min(Looks, frame * SdlBakedLooks::MaxBakesPerFrame));
        for (int i = 0; i < Looks; ++i) {
            SCOPED_TRACE(i);
            const SDL_Color now = At(X(-2.5f + static_cast<float>(i)), Y(0));
            ExpectColor(now, first[static_cast<std::size_t>(i)].r,
                        first[static_cast<std::size_t>(i)].g, first[static_cast<std::size_t>(i)].b,
                        12);
        }
    }
    EXPECT_EQ(baked(), Looks);
}

TEST_F(SdlRenderTest, ASizePassedThroughIsStretchedAndASizeHeldIsDrawnAfresh) {
    SpriteRenderer* pulsing = nullptr;
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        pulsing = &test->AddSprite(scene, {0, 0}, Color::White());  // untinted: not baked
    });
    const auto uploads = [&] { return offscreen->Drawer().Textures().UploadCount(); };
    int before = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        // A new width in each frame, 0.52 up to 0.70 units, so no size is seen twice running.
        pulsing->SetSize({0.5f + 0.02f * static_cast<float>(frame), 0.5f});
        test->runtime.RunFrame();
        ExpectColor(At(X(0), Y(0)), 255, 255, 255);
        if (frame == 2) {
            before = uploads();  // the sprite's own image, and the size it was loaded at
        }
    }
    // Frames 3 to 10 added no upload: the sizes passed through were stretched from an image
    // already there.
    EXPECT_EQ(uploads(), before);
    test->runtime.RunFrame();  // the last size, held
    // Frame 10 and this one share a size, and that second sight earns it one image of its own.
    EXPECT_EQ(uploads(), before + 1);
    ExpectColor(At(X(0), Y(0)), 255, 255, 255);
    // Five sizes held at once are drawn afresh a few a frame.
    Scene& scene = *test->runtime.Scenes().ActiveScene();
    // Five widths from 0.1 to 0.5 units, so five images are due. They overlap, but only the
    // uploads are checked.
    for (int i = 1; i <= 5; ++i) {
        test->AddSprite(scene, {0, 2}, Color::White()).SetSize({0.1f * static_cast<float>(i), 1});
    }
    test->runtime.RunFrame();  // first seen
    // Totals after each frame: two images, two more, then the one left over.
    for (const int made : {2, 4, 5}) {
        test->runtime.RunFrame();
        EXPECT_EQ(uploads(), before + 1 + made);
    }
}

TEST_F(SdlRenderTest, AnOpaqueImageDrawnTranslucentStillBlends) {
    Image* shown = nullptr;
    test->Load([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        // The return type is spelled out because a plain auto would return a copy of the
        // component.
        auto place = [&](Color color) -> Image& {
            GameObject& object = canvas.CreateChild("Image");
            object.AddComponent<RectTransform>().SetSizeDelta({100, 100});
            auto& image = object.AddComponent<Image>();  // no sprite: a plain, opaque rectangle
            image.SetColor(color);
            return image;
        };
        place(Color(0, 0, 1));
        shown = &place(Color(1, 0, 0));
    });
    // Rounds to the nearest byte: half gives 127.5, so 128 for both red and blue when alpha is
    // 0.5.
    const auto part = [](float share) { return static_cast<int>(std::lround(255 * share)); };
    // Opaque, translucent, opaque again: a blend setting left over from the step before would show
    // in the pixel.
    for (const float alpha : {1.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(alpha);
        shown->SetColor(Color(1, 0, 0, alpha));
        // The new look's first frame, drawn the ordinary way, then baked.
        for (int frame = 0; frame < 3; ++frame) {
            test->runtime.RunFrame();
            ExpectColor(At(270, 480), part(alpha), 0, part(1.0f - alpha), 4);
        }
    }
}

TEST_F(SdlRenderTest, WhatAnOpaqueCoverHidesIsNeitherDrawnNorRasterized) {
    SpriteDefinition rounded = SdlTestRuntime::SquareDefinition();
    rounded.name = "Rounded";
    rounded.layers.front().kind = ShapeKind::RoundedRect;
    rounded.layers.front().cornerRadius = 20.0f;
    struct Case {
        const char* name;
        Float2 size;
        Float2 shift;
        Color color;
        bool roundedCorners;
        bool hides;
    };
    // The near misses leave a thin strip open: 540 wide moved by 2 leaves 2 pixels on the left;
    // 538 moved by -2 spans -1 to 537 and leaves 3 on the right; 956 high moved by 2 leaves 4 at
    // one end. The 600 by 1000 cover reaches at least 15 pixels past each side despite its shift.
    const Case cases[] = {
        {"the whole target", {540, 960}, {0, 0}, Color::White(), false, true},
        {"beyond the target", {600, 1000}, {10, -5}, Color::White(), false, true},
        {"moved off the left edge", {540, 960}, {2, 0}, Color::White(), false, false},
        {"short of the right edge", {538, 960}, {-2, 0}, Color::White(), false, false},
        {"short of an end", {540, 956}, {0, 2}, Color::White(), false, false},
        {"translucent", {540, 960}, {0, 0}, Color(1, 1, 1, 0.98f), false, false},
        {"with clear corners", {540, 960}, {0, 0}, Color::White(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new renderer and runtime for each case, so RasterizedCount starts from nothing; the
        // fixture's own runtime stays out of it.
        auto backend = std::make_unique<SdlOffscreenRenderer>(Int2{540, 960});
        SdlOffscreenRenderer& target = *backend;
        SdlTestRuntime runtime(std::move(backend));
        // Defined before Load, because the scene builder looks it up by name.
        runtime.render->Sprites().Define(rounded);
        runtime.Load([&](Scene& scene) {
            SdlTestRuntime::AddCamera(scene);
            runtime.AddSprite(scene, {0, 0}, Color(1, 0, 0));
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& cover = canvas.CreateChild("Cover");
            auto& rect = cover.AddComponent<RectTransform>();
            rect.SetSizeDelta(c.size);
            rect.SetAnchoredPosition(c.shift);
            auto& image = cover.AddComponent<Image>();
            image.SetColor(c.color);
            if (c.roundedCorners) {
                image.SetSprite(runtime.render->Sprites().Find("Rounded"));
            }
        });
        // The cover is drawn in every case; the red sprite under it only when it may show.
        EXPECT_EQ(runtime.render->Sprites().RasterizedCount(), c.hides ? 1 : 2);
        const SDL_Color centre = PixelAt(target.Surface(), 270, 480);
        if (c.hides) {
            ExpectColor(centre, 255, 255, 255, 0);
        }
    }
}

TEST_F(SdlRenderTest, FilledImagesShowOnlyTheirFill) {
    Image* bar = nullptr;
    Image* dial = nullptr;
    test->Load([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        auto place = [&](Float2 at) -> Image& {
            GameObject& object = canvas.CreateChild("Image");
            auto& rect = object.AddComponent<RectTransform>();
            rect.SetSizeDelta({100, 100});
            rect.SetAnchoredPosition(at);
            auto& image = object.AddComponent<Image>();
            image.SetImageType(Image::Type::Filled);
            image.SetColor(Color(0, 1, 0));
            return image;
        };
        bar = &place({-150, 0});
        dial = &place({150, 0});
    });
    // Set after Load's frame, so the change shows only once the next frame is drawn.
    bar->SetFillAmount(0.5f);
    dial->SetFillMethod(FillMethod::Radial360);
    dial->SetFillOrigin(2);  // from the top, clockwise
    dial->SetFillAmount(0.25f);
    test->runtime.RunFrame();
    // The bar: 100 pixels wide around x = 120, filled from the left.
    ExpectColor(At(90, 480), 0, 255, 0);
    // The bar runs from x = 70 to 170 and is green up to 120.
    ExpectColor(At(150, 480), 0, 0, 0);
    // The dial around x = 420: the top-right quarter only.
    ExpectColor(At(450, 450), 0, 255, 0);
    // Left of the centre, then below it: screen y grows downwards, so 450 is the upper half.
    ExpectColor(At(390, 450), 0, 0, 0);
    ExpectColor(At(450, 510), 0, 0, 0);
}

TEST_F(SdlRenderTest, TextIsRasterizedOnlyWhenItChanges) {
    Text* text = nullptr;
    test->Load([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& object = canvas.CreateChild("Label");
        object.AddComponent<RectTransform>().SetSizeDelta({400, 100});
        text = &object.AddComponent<Text>();
        text->SetText("HELLO");
        text->SetFontSize(48);
        text->SetColor(Color::White());
    });
    SdlText& fonts = offscreen->Drawer().Text();
    test->runtime.RunFrames(10);
    EXPECT_EQ(fonts.RasterizeCount(), 1);
    text->SetColor(Color(1, 0, 0));
    test->runtime.RunFrames(3);
    // Colour is applied when the image is drawn, so a change of it needs no new one.
    EXPECT_EQ(fonts.RasterizeCount(), 1);
    text->SetText("WORLD");
    test->runtime.RunFrames(3);
    EXPECT_EQ(fonts.RasterizeCount(), 2);
    // The label is 400 wide around x = 270, so 70 to 469 crosses all of it at mid height. The
    // limits on red and green skip the blended edges of the letters.
    int red = 0;
    for (int x = 70; x < 470; ++x) {
        red += At(x, 480).r > 200 && At(x, 480).g < 60 ? 1 : 0;
    }
    EXPECT_GT(red, 20);
}

TEST_F(SdlRenderTest, ScreenshotsRoundTripThroughPng) {
    test->Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        test->AddSprite(scene, {0, 0}, Color(1, 0.5f, 0));
    });
    const auto file = std::filesystem::temp_directory_path() / "qb-sdl-render-test.png";
    std::string error;
    ASSERT_TRUE(offscreen->SavePng(file, error)) << error;
    const SdlSurfacePtr loaded = SdlSurface::LoadArgb(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 960);
    // 0.5 becomes 128, and PNG loses nothing, so one step of rounding is allowed.
    ExpectColor(PixelAt(*loaded, 270, 480), 255, 128, 0, 1);
    std::filesystem::remove(file);
    // A failed save returns false and names the path in error; it does not throw.
    EXPECT_FALSE(offscreen->SavePng("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

TEST(SdlText, AMissingFontIsAClearError) {
    try {
        // The constructor itself must throw, before anything is drawn. The message has to give the
        // path that was tried and mention QB_FONT_FILE.
        SdlOffscreenRenderer renderer({16, 16}, "/nonexistent/NoSuchFont.ttf");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
        EXPECT_NE(message.find("QB_FONT_FILE"), std::string::npos);
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
