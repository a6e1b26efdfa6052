#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <deque>
#include <vector>

#include "Bench/Support/BenchBattle.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace {

using namespace Quillbarrow;
using Enums::GameState;

// Frames between the player's chains: often enough for shots and effects, seldom enough that
// the wave stays on the field.
constexpr int ChainEvery = 240;

double ThreadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The greedy scripted player draws a chain through SDL's queue, one event a frame, every four
// seconds.
class WaveBattle : public Bench::BenchBattle {
public:
    explicit WaveBattle(App::RuntimeBackends::Render render) : BenchBattle(render) {}

    bool StartFight() {
        if (!OpenTheShop()) {
            return false;
        }
        const Engine::Float2 fight = CentreOf("FightButton");
        Push(SDL_MOUSEBUTTONDOWN, fight);
        Push(SDL_MOUSEBUTTONUP, fight);
        Rt().RunFrame();
        return State() == GameState::Start;
    }

    // One frame, with the next queued pointer event of the player's chain.
    void Frame() {
        if (_pending.empty() && ++_sinceChain >= ChainEvery) {
            _sinceChain = 0;
            PlanChain();
        }
        if (!_pending.empty()) {
            Push(_pending.front().first, _pending.front().second);
            _pending.pop_front();
        }
        Rt().RunFrame();
    }

private:
    void PlanChain() {
        Engine::Scene* scene = Rt().Scenes().ActiveScene();
        auto* grid = scene->FindFirst<Managers::GridManager>();
        auto* player = scene->FindFirst<Controllers::PlayerController>();
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!grid || !player || !camera) {
            return;
        }
        const auto chain = _player.NextChain(*grid, player->CurrentMana().Value());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto* node = grid->NodeAt(chain[i].x, chain[i].y);
            const Engine::Float3 at = camera->WorldToScreenPoint(node->Transform().Position());
            const Uint32 type = i == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION;
            _pending.emplace_back(type, Engine::Float2{at.x, at.y});
            if (i + 1 == chain.size()) {
                _pending.emplace_back(SDL_MOUSEBUTTONUP, Engine::Float2{at.x, at.y});
            }
        }
    }
    Tests::ScriptedPlayer _player{Tests::ScriptedPlayer::Strategy::Greedy, 5};
    std::deque<std::pair<Uint32, Engine::Float2>> _pending;
    int _sinceChain = 0;
};

// A whole frame of the first level's first wave, from its start to its end, while the greedy player
// draws chains: every system, scene callback, UI and the draw, kept as a draw list (0) or
// rasterized by SDL's software renderer into the offscreen frame (1).
void BM_WaveBattleFrame(benchmark::State& state) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    const auto render = state.range(0) == 0 ? App::RuntimeBackends::Render::DrawListOnly
                                            : App::RuntimeBackends::Render::Offscreen;
    WaveBattle battle(render);
    if (!battle.StartFight()) {
        state.SkipWithError("the fight did not start");
        return;
    }
    // Wall time, and the thread's own time, which a busy machine does not inflate.
    std::vector<double> wall;
    std::vector<double> own;
    wall.reserve(static_cast<std::size_t>(state.max_iterations));
    own.reserve(static_cast<std::size_t>(state.max_iterations));
    int fighting = 0;
    for (auto _ : state) {
        const bool inWave = battle.State() == GameState::Start;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadMicros();
        battle.Frame();
        if (inWave) {  // the frames of the wave alone, not of its end panel
            ++fighting;
            own.push_back(ThreadMicros() - cpuStart);
            wall.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    if (wall.empty()) {
        state.SkipWithError("the wave was over before it was measured");
        return;
    }
    std::sort(wall.begin(), wall.end());
    std::sort(own.begin(), own.end());
    state.counters["median_us"] = wall[wall.size() / 2];
    state.counters["worst_us"] = wall.back();
    state.counters["cpu_median_us"] = own[own.size() / 2];
    state.counters["cpu_worst_us"] = own.back();
    state.counters["frames_in_wave"] = fighting;
}
BENCHMARK(BM_WaveBattleFrame)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
