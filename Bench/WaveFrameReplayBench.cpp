#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Bench/Baseline/FrameReplay.h"
#include "Bench/Support/FrameTimes.h"
#include "Bench/Support/SdlCallRecorder.h"
#include "Bench/Support/WaveBattle.h"
#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Render/RenderModule.h"

namespace {

using namespace Quillbarrow;
using Bench::Baseline::RecordedFrame;
using Enums::GameState;

double Over(const std::vector<double>& values, double limit) {
    return static_cast<double>(
        std::count_if(values.begin(), values.end(), [&](double v) { return v > limit; }));
}

// Pixels of the two frames that differ in any channel.
int DifferingPixels(const SDL_Surface& game, const SDL_Surface& replay) {
    int differing = 0;
    for (int y = 0; y < game.h; ++y) {
        const auto* a = static_cast<const Uint32*>(game.pixels) + y * game.pitch / 4;
        const auto* b = static_cast<const Uint32*>(replay.pixels) + y * replay.pitch / 4;
        for (int x = 0; x < game.w; ++x) {
            differing += a[x] != b[x] ? 1 : 0;
        }
    }
    return differing;
}

// The replayed time of one frame's calls by kind, to say where the software frame goes.
struct Kinds {
    static constexpr const char* Names[] = {"plain",  "alpha",    "tinted", "scaled",
                                            "turned", "geometry", "clear",  "unblended"};
    double micros[8] = {};
    int counts[8] = {};
};

int KindOf(const Bench::Baseline::RecordedCall& call) {
    using Kind = Bench::Baseline::RecordedCall::Kind;
    if (call.kind == Kind::Clear) {
        return 6;
    }
    if (call.kind == Kind::Geometry) {
        return 5;
    }
    if (call.kind == Kind::CopyEx && (call.angle != 0.0 || call.flip != SDL_FLIP_NONE)) {
        return 4;
    }
    if (call.hasTarget && (std::lround(call.target.w) != call.texture->width ||
                           std::lround(call.target.h) != call.texture->height)) {
        return 3;
    }
    const auto& look = call.look;
    if (look.blend == SDL_BLENDMODE_NONE) {
        return 7;
    }
    if (look.r != 255 || look.g != 255 || look.b != 255) {
        return 2;
    }
    return look.a != 255 ? 1 : 0;
}

// Each call of the frames replayed alone, its time added to its kind's.
Kinds TimeByKind(Bench::Baseline::FrameReplay& replay, const std::vector<RecordedFrame>& frames) {
    Kinds kinds;
    for (const RecordedFrame& frame : frames) {
        for (const Bench::Baseline::RecordedCall& call : frame.calls) {
            const int kind = KindOf(call);
            const auto start = std::chrono::steady_clock::now();
            replay.DrawCall(call);
            replay.Flush();
            kinds.micros[kind] += Bench::MicrosSince(start);
            ++kinds.counts[kind];
        }
    }
    return kinds;
}

// The software drawer writes its clear straight into the frame it knows, past SDL: the replay
// clears the whole frame first, as a bare SDL program does.
void ClearFirst(RecordedFrame& frame, const Engine::DrawList& drawn) {
    using Kind = Bench::Baseline::RecordedCall::Kind;
    if (!frame.calls.empty() && frame.calls.front().kind == Kind::Clear) {
        return;
    }
    Bench::Baseline::RecordedCall clear;
    clear.kind = Kind::Clear;
    const Engine::Color c = drawn.clearColor;
    clear.clearColor = {c.Byte(c.r), c.Byte(c.g), c.Byte(c.b), 255};
    frame.calls.insert(frame.calls.begin(), clear);
}

// The heaviest wave's frames drawn by the software renderer, each frame's SDL calls recorded on
// the way, then the same calls replayed by a bare SDL program of the same size (Bench/Baseline,
// no engine): the game's whole frame, and its draw alone, side by side with the replay of the
// same frames. The last replayed frame is compared pixel by pixel with the game's.
void BM_WaveFrameAgainstReplay(benchmark::State& state) {
    Engine::StdRandomSource seeded(20261227);
    Engine::ScopedRandomSource random(seeded);
    Bench::SdlCallRecorder::Track(true);
    const Bench::HeavyWaveContent content;
    Bench::WaveBattle battle(App::RuntimeBackends::Render::Offscreen, content);
    if (!battle.StartFight() || !battle.Offscreen()) {
        Bench::SdlCallRecorder::Track(false);
        state.SkipWithError("the heaviest wave was not reached");
        return;
    }
    std::vector<RecordedFrame> frames;
    std::vector<double> game;
    std::vector<double> draws;
    int unknown = 0;
    for (auto _ : state) {
        if (battle.State() != GameState::Start) {
            continue;
        }
        Bench::SdlCallRecorder::StartFrame();
        const auto start = std::chrono::steady_clock::now();
        battle.Frame();
        game.push_back(Bench::MicrosSince(start));
        frames.push_back(Bench::SdlCallRecorder::EndFrame());
        ClearFirst(frames.back(), battle.Rt().GetModule<Engine::RenderModule>().LastFrame());
        unknown += frames.back().unknownTextures;
        draws.push_back(frames.back().drawMicros);
    }
    if (frames.empty()) {
        Bench::SdlCallRecorder::Track(false);
        state.SkipWithError("the wave was over before it was measured");
        return;
    }
    SDL_Surface& shown = battle.Offscreen()->Surface();
    Bench::Baseline::FrameReplay replay(shown.w, shown.h);
    std::vector<double> replayed;
    std::size_t calls = 0;
    for (const RecordedFrame& frame : frames) {
        replay.Prepare(frame);
        const auto start = std::chrono::steady_clock::now();
        replay.Draw(frame);
        replayed.push_back(Bench::MicrosSince(start));
        calls = std::max(calls, frame.calls.size());
    }
    state.SetLabel(content.Authored().Describe());
    const Bench::FrameStats gameStats = Bench::StatsOf(game);
    const Bench::FrameStats drawStats = Bench::StatsOf(draws);
    const Bench::FrameStats replayStats = Bench::StatsOf(replayed);
    Bench::ReportMedianAndWorst(state, "game_", gameStats);
    Bench::ReportMedianAndWorst(state, "draw_", drawStats);
    Bench::ReportMedianAndWorst(state, "replay_", replayStats);
    state.counters["game_over_4ms"] = Over(game, 4000.0);
    state.counters["replay_over_4ms"] = Over(replayed, 4000.0);
    state.counters["ratio_median"] = gameStats.median / replayStats.median;
    state.counters["draw_ratio_median"] = drawStats.median / replayStats.median;
    state.counters["most_calls"] = static_cast<double>(calls);
    state.counters["untracked_copies"] = unknown;
    state.counters["pixels_differing"] = DifferingPixels(shown, *replay.Surface());
    const Kinds kinds = TimeByKind(replay, frames);
    const auto count = static_cast<double>(frames.size());
    for (int kind = 0; kind < 8; ++kind) {
        const std::string name = Kinds::Names[kind];
        state.counters["us_" + name] = kinds.micros[kind] / count;
        state.counters["n_" + name] = kinds.counts[kind] / count;
    }
    Bench::SdlCallRecorder::Track(false);
}
BENCHMARK(BM_WaveFrameAgainstReplay)->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace
