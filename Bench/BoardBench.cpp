/*
 * Times the real battle scene in two ways: whole frames while a chain pops and the board refills,
 * and the drawing of one finished frame. Both benchmarks build a BoardBattle, which assembles the
 * runtime around the render backend it is given, loads the scene and runs frames until the board
 * is filled. The board is then read through Card, Full and BottomRow. A fake clock and a seeded
 * random source stand in for real time and chance.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Bench/Support/FrameTimes.h"
#include "Engine/Async/Async.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Physics2D/Physics2DModule.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/UiModule.h"
#include "Scenes/SceneRegistry.h"
#include "Scripts/Concretes/Managers/CardManager.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace {

using namespace Quillbarrow;
using Controllers::CardController;

// The battle scene as the headless app assembles it, with its board filled.
struct BoardBattle {
    // Modules come first, then the world and the scene registrations, and then the load, so the
    // scene starts with everything in place. One frame runs before the active scene is asked for
    // its GridManager.
    explicit BoardBattle(std::unique_ptr<Engine::IRenderBackend> backend)
        : runtime(std::make_unique<Engine::FakeClock>()),
          data(std::filesystem::temp_directory_path() / "qb-board-bench") {
        runtime.GetScreen().SetSize(540, 960);
        runtime.EmplaceModule<Engine::InputSystem>();
        render = &runtime.EmplaceModule<Engine::RenderModule>(std::move(backend));
        runtime.EmplaceModule<Engine::AudioModule>(
            std::make_unique<Engine::RecordingAudioBackend>());
        runtime.EmplaceModule<Engine::UiModule>();
        runtime.EmplaceModule<Engine::Physics2DModule>();
        runtime.EmplaceModule<Engine::Scheduler>();
        runtime.EmplaceModule<Engine::TweenManager>();
        runtime.EmplaceModule<Engine::Preferences>(data);
        Systems::GameSystemSchedule::CreateDefaultWorld(runtime);
        Scenes::RegisterScenes(runtime);
        runtime.Scenes().LoadSceneAsync("Game");
        runtime.RunFrame();
        grid = runtime.Scenes().ActiveScene()->FindFirst<Managers::GridManager>();
        runtime.RunUntil([&] { return Full(); }, 2000);
        runtime.RunFrames(30);
    }

    // Null stands for both a missing node and an empty one, so callers need a single test.
    [[nodiscard]] CardController* Card(int x, int y) const {
        Controllers::NodeController* node = grid->NodeAt(x, y);
        return node && !node->IsEmpty() ? node->Card() : nullptr;
    }
    [[nodiscard]] Managers::CardManager& Cards() {
        return *runtime.Scenes().ActiveScene()->FindFirst<Managers::CardManager>();
    }
    // Full means 7 x 7 = 49 cards present and none of them busy; one card still occupied is enough
    // to answer false.
    [[nodiscard]] bool Full() const {
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) {
                if (!Card(x, y) || Card(x, y)->IsBusy()) {
                    return false;
                }
            }
        }
        return true;
    }
    // A chain along the bottom row, as the chain input hands it over.
    [[nodiscard]] Abstracts::Services::IGridService::CardList BottomRow() const {
        // Row 0 must be filled when this is called, since an empty node would put a null card into
        // the chain.
        Abstracts::Services::IGridService::CardList chain;
        for (int x = 0; x < 7; ++x) {
            chain.emplace_back(Card(x, 0));
        }
        return chain;
    }

    // Member order matters: the seeded source is installed before the runtime is built and is
    // removed after the runtime is destroyed, so the battle draws from it throughout.
    Engine::StdRandomSource seeded{7};
    Engine::ScopedRandomSource random{seeded};
    Engine::Runtime runtime;
    std::filesystem::path data;
    Engine::RenderModule* render = nullptr;
    Managers::GridManager* grid = nullptr;
};

// Every frame of a seven-card chain's pop, the fall and the refill of the top row, timed whole:
// the game's callbacks, flows, tweens, the battle world and the draw list.
void BM_BoardChainPopAndRefillFrame(benchmark::State& state) {
    BoardBattle battle(std::make_unique<Engine::HeadlessRenderer>());
    std::vector<double> frames;
    for (auto _ : state) {
        // The flow is started without being awaited; the frames run below carry it forward.
        Engine::Forget(battle.grid->PopTheCardsEnumAsync(battle.BottomRow()), "chain");
        do {
            // The clock surrounds RunFrame alone, which keeps Full's scan of the board out of the
            // samples. The do loop guarantees one frame for each chain before the board is tested.
            const auto start = std::chrono::steady_clock::now();
            battle.runtime.RunFrame();
            frames.push_back(Bench::MicrosSince(start));
        } while (!battle.Full());
    }
    const Bench::FrameStats stats = Bench::StatsOf(frames);
    // This is the total over all iterations, not a count per chain: 20 chains of 50 frames each
    // would report 1000.
    state.counters["frames"] = static_cast<double>(frames.size());
    Bench::ReportMedianAndWorst(state, "", stats);
    state.counters["p99_us"] = stats.p99;
}
// The fixed count makes each run pop the same number of chains.
BENCHMARK(BM_BoardChainPopAndRefillFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

// The filled board with its texts, a seven-card chain highlighted, drawn by SDL's software
// renderer.
void BM_BoardDrawHighlightedChain(benchmark::State& state) {
    auto backend = std::make_unique<Engine::SdlOffscreenRenderer>(Engine::Int2{540, 960});
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // renderer at its address, so the loop can still draw with it directly.
    Engine::SdlOffscreenRenderer& offscreen = *backend;
    BoardBattle battle(std::move(backend));
    // A chain is drawn while the wave is on: the shop is closed and the cards show their mana.
    battle.runtime.Scenes().ActiveScene()->FindFirst<Managers::GameManager>()->GameState().SetValue(
        Enums::GameState::Start);
    battle.runtime.RunFrames(60);
    for (const auto& card : battle.BottomRow()) {
        card->UpOrderSprites();
    }
    battle.runtime.RunFrames(20);
    // No frame runs after this point, so the list stays as it is and each iteration draws the same
    // commands.
    const Engine::DrawList& frame = battle.render->LastFrame();
    for (auto _ : state) {
        offscreen.Draw(frame, battle.render->Sprites());
    }
    state.counters["commands"] = static_cast<double>(frame.commands.size());
}
BENCHMARK(BM_BoardDrawHighlightedChain)->Unit(benchmark::kMicrosecond);

}  // namespace
