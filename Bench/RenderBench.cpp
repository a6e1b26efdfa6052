/*
 * Measures whole frames of one fixed scene of sprites and labels, either drawn by the software
 * renderer or handed to a headless backend. BenchScene builds the scene and runs one frame in its
 * constructor, so loading and first-time work fall outside the timed loops. SoftwareFrame is the
 * shared loop of the three drawing benches, which differ only in whether sprites are turned and
 * whether label texts change. It also reports how many texts were rasterized per frame, which
 * shows how well the text cache holds.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MaterialEffects.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiModule.h"

namespace {

using namespace Quillbarrow::Engine;

constexpr int SpriteCount = 1000;
constexpr int LabelCount = 50;

// Makes a one-layer sprite whose corners scale with its size: 64 pixels give a radius of 12.8, 32
// pixels give 6.4.
SpriteDefinition Rounded(const char* name, int size, Color color) {
    SpriteDefinition definition;
    definition.name = name;
    definition.width = definition.height = size;
    ShapeLayer layer;
    layer.kind = ShapeKind::RoundedRect;
    layer.cornerRadius = static_cast<float>(size) / 5.0f;
    // The second gradient colour is the first at 60% in red, green and blue, with alpha unchanged.
    layer.fill = {color, color * Color(0.6f, 0.6f, 0.6f, 1.0f), GradientKind::Vertical};
    layer.outlineWidth = 2;
    definition.layers.push_back(layer);
    return definition;
}

// A battle-sized frame: 1,000 sprites (a tenth flashing, a tenth outlined, a seventh turned) and
// 50 text labels on a canvas.
struct BenchScene {
    BenchScene(std::unique_ptr<IRenderBackend> backend, bool turnSome)
        : runtime(std::make_unique<FakeClock>()), turned(turnSome) {
        RenderModule& render = runtime.EmplaceModule<RenderModule>(std::move(backend));
        runtime.EmplaceModule<UiModule>();
        // The sprites have to be defined before the scene is loaded, because Build hands them to
        // the renderers.
        sprites[0] = render.Sprites().Define(Rounded("A", 64, Color(0.3f, 0.5f, 1.0f)));
        sprites[1] = render.Sprites().Define(Rounded("B", 96, Color(1.0f, 0.5f, 0.2f)));
        sprites[2] = render.Sprites().Define(Rounded("C", 32, Color(0.4f, 1.0f, 0.4f)));
        // The builder captures this, so the BenchScene must stay at its address while a load can
        // still run it.
        runtime.Scenes().Register({"Bench", -1, [this](Scene& scene) { Build(scene); }});
        runtime.Scenes().LoadSceneAsync("Bench");
        runtime.RunFrame();
    }

    void Build(Scene& scene) {
        scene.CreateObject("Camera").AddComponent<Camera>();
        for (int i = 0; i < SpriteCount; ++i) {
            GameObject& object = scene.CreateObject("Sprite");
            // A grid of 25 columns and 40 rows, x from -2.7 to 2.58 and y from -4.8 to 4.56. The
            // steps of 0.22 and 0.24 are smaller than the 0.4 sprite size, so neighbours overlap
            // and drawing order matters.
            object.GetTransform().SetPosition({static_cast<float>(i % 25) * 0.22f - 2.7f,
                                               static_cast<float>(i / 25) * 0.24f - 4.8f, 0});
            object.GetTransform().SetLocalRotation(turned && i % 7 == 0 ? 15.0f : 0.0f);
            auto& renderer = object.AddComponent<SpriteRenderer>();
            // Three sprites against five sorting orders: the pairing repeats only after 15
            // objects, so neighbours in creation order differ in both.
            renderer.SetSprite(sprites[i % 3]);
            renderer.SetSize({0.4f, 0.4f});
            renderer.SetSortingOrder(i % 5);
            // Remainders 0 and 5 pick 100 sprites each and never the same one. Both are multiples
            // of 5, so all 200 sprites with an effect have sorting order 0.
            if (i % 10 == 0) {
                renderer.Material().SetFloat(MaterialEffects::GradBlend, 0.5f);
            } else if (i % 10 == 5) {
                renderer.Material().SetFloat(MaterialEffects::OutlineAlpha, 1.0f);
            }
        }
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < LabelCount; ++i) {
            GameObject& object = canvas.CreateChild("Label");
            auto& rect = object.AddComponent<RectTransform>();
            rect.SetSizeDelta({250, 30});
            // Two columns centred on x -130 and 130, with 25 rows from y -440 to 424. The 250 by
            // 30 labels leave gaps of 10 and 6 units, so they do not overlap.
            rect.SetAnchoredPosition({static_cast<float>(i % 2) * 260.0f - 130.0f,
                                      static_cast<float>(i / 2) * 36.0f - 440.0f});
            Text& text = object.AddComponent<Text>();
            text.SetFontSize(20);
            text.SetText("Label " + std::to_string(i) + ": 1234/5678");
            // These pointers belong to the scene's objects and hold only while the scene stays
            // loaded; SoftwareFrame writes new texts through them.
            labels.push_back(&text);
        }
    }

    Runtime runtime;
    bool turned;
    Sprite sprites[3];
    std::vector<Text*> labels;
};

void SoftwareFrame(benchmark::State& state, bool changeTexts, bool turnSome = true) {
    auto backend = std::make_unique<SdlOffscreenRenderer>(Int2{540, 960});
    // Taken before the backend is moved into the scene, which owns it from then on; the pointer
    // must not be used after the scene is gone.
    SdlOffscreenRenderer* offscreen = backend.get();
    BenchScene scene(std::move(backend), turnSome);
    // Read after the constructor's frame, so the texts rasterized there do not count towards the
    // average.
    const int before = offscreen->Drawer().Text().RasterizeCount();
    std::int64_t frame = 0;
    for (auto _ : state) {
        if (changeTexts) {
            for (std::size_t i = 0; i < scene.labels.size(); ++i) {
                // The frame number makes each text new in every frame and the index keeps the 50
                // apart within one, as in "Coins 7 #3", so no earlier text can be reused.
                scene.labels[i]->SetText("Coins " + std::to_string(frame) + " #" +
                                         std::to_string(i));
            }
        }
        scene.runtime.RunFrame();
        ++frame;
    }
    const int rasterized = offscreen->Drawer().Text().RasterizeCount() - before;
    // An average, not a rate: 500 texts rasterized over 10 frames give 50.
    state.counters["texts_rasterized_per_frame"] =
        benchmark::Counter(static_cast<double>(rasterized) / static_cast<double>(frame));
    // The library divides the count by the measured time, so 120 frames in 2 s give 60.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
}

// Steady texts: after the first frame no text is rasterized again.
void BM_SoftwareFrame_1000Sprites_50Labels(benchmark::State& state) {
    SoftwareFrame(state, false);
}
BENCHMARK(BM_SoftwareFrame_1000Sprites_50Labels)->Unit(benchmark::kMillisecond);

// The same without turned sprites: software rotation is the costly part of the frame.
void BM_SoftwareFrame_1000UnturnedSprites_50Labels(benchmark::State& state) {
    SoftwareFrame(state, false, false);
}
BENCHMARK(BM_SoftwareFrame_1000UnturnedSprites_50Labels)->Unit(benchmark::kMillisecond);

// Every label changes every frame: the worst case for the text cache.
void BM_SoftwareFrame_1000Sprites_50ChangingLabels(benchmark::State& state) {
    SoftwareFrame(state, true);
}
BENCHMARK(BM_SoftwareFrame_1000Sprites_50ChangingLabels)->Unit(benchmark::kMillisecond);

// The engine's side alone: walking, sorting and building the draw list.
void BM_DrawListBuild_1000Sprites_50Labels(benchmark::State& state) {
    // Uses the same scene, turned sprites included, as the first software bench, so the gap
    // between the two shows what software drawing adds.
    BenchScene scene(std::make_unique<HeadlessRenderer>(), true);
    for (auto _ : state) {
        scene.runtime.RunFrame();
    }
}
BENCHMARK(BM_DrawListBuild_1000Sprites_50Labels)->Unit(benchmark::kMicrosecond);

}  // namespace
