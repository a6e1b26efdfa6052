#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "Bench/Support/FrameTimes.h"
#include "Bench/Support/WaveBattle.h"
#include "Engine/Math/RandomSource.h"

namespace {

using namespace Quillbarrow;
using Enums::GameState;

// A whole frame of the heaviest authored wave, from its start on, while the greedy player draws
// chains: every system, scene callback, UI and the draw, kept as a draw list (0) or rasterized by
// SDL's software renderer into the offscreen frame (1).
void BM_WaveBattleFrame(benchmark::State& state) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    const auto render = state.range(0) == 0 ? App::RuntimeBackends::Render::DrawListOnly
                                            : App::RuntimeBackends::Render::Offscreen;
    const Bench::HeavyWaveContent content;
    Bench::WaveBattle battle(render, content);
    if (!battle.StartFight()) {
        state.SkipWithError("the heaviest wave was not reached");
        return;
    }
    // Wall time, and the thread's own time, which a busy machine does not inflate.
    std::vector<double> wall;
    std::vector<double> own;
    wall.reserve(static_cast<std::size_t>(state.max_iterations));
    own.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const bool inWave = battle.State() == GameState::Start;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = Bench::ThreadMicros();
        battle.Frame();
        if (inWave) {  // the frames of the wave alone, not of its end panel
            own.push_back(Bench::ThreadMicros() - cpuStart);
            wall.push_back(Bench::MicrosSince(start));
        }
    }
    if (wall.empty()) {
        state.SkipWithError("the wave was over before it was measured");
        return;
    }
    state.SetLabel(content.Authored().Describe());
    Bench::ReportMedianAndWorst(state, "", Bench::StatsOf(wall));
    Bench::ReportMedianAndWorst(state, "cpu_", Bench::StatsOf(own));
    state.counters["frames_in_wave"] = static_cast<double>(wall.size());
}
BENCHMARK(BM_WaveBattleFrame)
    ->ArgName("software")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1800)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
