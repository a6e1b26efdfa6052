#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/Audio/SoundManagerObject.h"
#include "Scenes/Board/BoardObjects.h"
#include "Scenes/Chain/ChainObjects.h"
#include "Scenes/Hud/HudObjects.h"
#include "Scenes/Levels/LevelObjects.h"
#include "Scenes/SceneContextObject.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace {

using namespace Quillbarrow;

// A battle scene holding the HUD and the services it reads (game state, sounds, levels, and the
// player's mana, which needs the board), settled, on the fake clock. Without the HUD it gives the
// frame the HUD's cost is measured against.
struct HudRun {
    explicit HudRun(std::unique_ptr<Engine::IRenderBackend> backend, bool withHud = true)
        : data(std::filesystem::temp_directory_path() / "qb-hud-bench"),
          runtime(std::make_unique<Engine::FakeClock>()) {
        std::filesystem::remove_all(data);
        runtime.EmplaceModule<Engine::RenderModule>(std::move(backend));
        runtime.EmplaceModule<Engine::AudioModule>(
            std::make_unique<Engine::RecordingAudioBackend>());
        runtime.EmplaceModule<Engine::UiModule>();
        runtime.EmplaceModule<Engine::Scheduler>();
        runtime.EmplaceModule<Engine::TweenManager>();
        runtime.EmplaceModule<Engine::Preferences>(data);
        Systems::GameSystemSchedule::CreateDefaultWorld(runtime);
        Engine::Runtime* owner = &runtime;
        runtime.Scenes().Register(
            {"Game", 1, [owner, withHud](Engine::Scene& scene) {
                 const Scenes::SceneServices services{owner->GetResources(),
                                                      owner->FindModule<Engine::AudioModule>(),
                                                      owner->FindModule<Engine::RenderModule>(),
                                                      owner->FindModule<Engine::Ecs::World>()};
                 Scenes::AddSceneContext(scene);
                 Scenes::Levels::LevelObjects::Add(scene, services);
                 scene.CreateObject("GameManager").AddComponent<Managers::GameManager>();
                 Scenes::Audio::SoundManagerObject::Add(scene, services);
                 Scenes::Board::BoardObjects::Add(scene, services);
                 Scenes::Chain::ChainObjects::Add(scene, services);
                 if (withHud) {
                     Scenes::Hud::HudObjects::Add(scene, services);
                 }
             }});
        runtime.Scenes().LoadSceneAsync("Game");
        runtime.RunFrames(240);  // covers lifted, level started, first banner gone
    }
    ~HudRun() { std::filesystem::remove_all(data); }

    // Every display hears its value again, unchanged, as it does on a quiet battle frame.
    void Frame(float health) {
        Helpers::Events::PlayerHealthEvent event;
        event.CurrentHealth = health;
        Helpers::Events::EventBus<Helpers::Events::PlayerHealthEvent>::Raise(event);
        runtime.RunFrame();
    }

    std::filesystem::path data;
    Engine::Runtime runtime;
};

// One frame of that scene, drawn into a draw list: the HUD's per-frame cost.
void BM_HudFrame(benchmark::State& state) {
    HudRun run(std::make_unique<Engine::HeadlessRenderer>());
    run.Frame(900.0f);
    for (auto _ : state) {
        run.Frame(900.0f);
    }
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The same scene without the HUD: BM_HudFrame less this is the HUD's per-frame cost.
void BM_HudlessFrame(benchmark::State& state) {
    HudRun run(std::make_unique<Engine::HeadlessRenderer>(), false);
    run.Frame(900.0f);
    for (auto _ : state) {
        run.Frame(900.0f);
    }
}
BENCHMARK(BM_HudlessFrame)->Unit(benchmark::kMicrosecond);

// The same frame drawn into pixels: text is rasterized only when it changed.
void BM_HudFrameDrawn(benchmark::State& state) {
    auto target = std::make_unique<Engine::SdlOffscreenRenderer>(Engine::Int2{540, 960});
    Engine::SdlOffscreenRenderer* offscreen = target.get();
    HudRun run(std::move(target));
    run.Frame(900.0f);
    const int before = offscreen->Drawer().Text().RasterizeCount();
    for (auto _ : state) {
        run.Frame(900.0f);
    }
    state.counters["rasterized/frame"] = benchmark::Counter(
        static_cast<double>(offscreen->Drawer().Text().RasterizeCount() - before) /
        static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HudFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
