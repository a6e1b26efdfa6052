#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Bench/Support/BenchBattle.h"
#include "Bench/Support/FrameTimes.h"
#include "Engine/Math/RandomSource.h"

namespace {

using namespace Quillbarrow;
using Enums::GameState;

// The shop closed by a click on its fight button, and the wave walking in.
class Battle : public Bench::BenchBattle {
public:
    bool StartFight(int framesIntoTheWave) {
        if (!OpenTheShop()) {
            return false;
        }
        const Engine::Float2 fight = CentreOf("FightButton");
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Push(type, fight);
            Rt().RunFrame();
        }
        if (State() != GameState::Start) {
            return false;
        }
        Rt().RunFrames(framesIntoTheWave);
        return true;
    }
};

// One whole frame of the first battle's wave: every system, scene callback, UI and the draw,
// rasterized by SDL's software renderer into the offscreen frame. The run is a fixed stretch of
// the wave, so the median and the worst frame describe the same play every time.
void BM_BattleFrame(benchmark::State& state) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    Battle battle;
    if (!battle.StartFight(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the fight did not start");
        return;
    }
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        battle.Rt().RunFrame();
        micros.push_back(Bench::MicrosSince(start));
    }
    const Bench::FrameStats stats = Bench::StatsOf(micros);
    Bench::ReportMedianAndWorst(state, "", stats);
    state.counters["p99_us"] = stats.p99;
}
BENCHMARK(BM_BattleFrame)->Arg(60)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
