#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"

namespace {

using namespace Quillbarrow::Engine;

constexpr float FrameSeconds = 1.0f / 60.0f;

struct TweenWorld {
    Runtime runtime{std::make_unique<FakeClock>()};
    TweenManager& manager = runtime.EmplaceModule<TweenManager>();
};

// One frame step of many running tweens (a full board of cards moving and scaling).
void BM_TweenStepRunning(benchmark::State& state) {
    TweenWorld world;
    std::vector<float> values(static_cast<std::size_t>(state.range(0)));
    for (float& value : values) {
        Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .SetLoops(InfiniteLoops, LoopType::Yoyo);
    }
    for (auto _ : state) {
        world.manager.Update(FrameSeconds);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenStepRunning)->Arg(100)->Arg(1000);

// Making, playing out and dropping short tweens, as the board does for every fall.
void BM_TweenShortLived(benchmark::State& state) {
    TweenWorld world;
    float value = 0.0f;
    for (auto _ : state) {
        Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f,
                          0.05f);
        for (int frame = 0; frame < 4; ++frame) {
            world.manager.Update(FrameSeconds);
        }
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_TweenShortLived);

// A looping sequence of callbacks and moves (the tutorial finger).
void BM_SequenceStep(benchmark::State& state) {
    TweenWorld world;
    float x = 0.0f;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback([] {}).AppendInterval(0.5f);
    for (int i = 0; i < 8; ++i) {
        sequence.Append(
            Tweens::To<float>([&x] { return x; }, [&x](float v) { x = v; }, float(i), 0.25f));
    }
    sequence.SetLoops(InfiniteLoops);
    for (auto _ : state) {
        world.manager.Update(FrameSeconds);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_SequenceStep);

}  // namespace
