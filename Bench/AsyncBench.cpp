#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Bench {
std::size_t AllocationCount();  // CoreFrameBench.cpp
}

namespace {

using namespace Quillbarrow::Engine;

constexpr int TaskCount = 10'000;

struct AsyncWorld {
    Runtime runtime{std::make_unique<FakeClock>()};
    Scheduler& scheduler = runtime.EmplaceModule<Scheduler>();
};

Task<> WaitFor(int milliseconds, int& resumed) {
    co_await Delay(milliseconds);
    ++resumed;
}

Task<> EveryFrame(int& resumed) {
    for (;;) {
        co_await NextFrame();
        ++resumed;
    }
}

void RunUntilAllResumed(AsyncWorld& world, const int& resumed) {
    while (resumed < TaskCount) {
        world.runtime.RunFrame();
    }
}

void TimePerTask(benchmark::State& state) {
    state.counters["time_per_task"] = benchmark::Counter(
        TaskCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What the timed frames allocated since the count before them.
void AllocationsPerFrame(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(Quillbarrow::Bench::AllocationCount() - before) /
        static_cast<double>(state.iterations());
}

// 10,000 pending delays of 0 to 999 ms, resumed over the next 60 frames: the scheduler's part.
void BM_PendingDelaysResumed(benchmark::State& state) {
    AsyncWorld world;
    std::vector<Task<>> tasks;
    tasks.reserve(TaskCount);
    for (auto _ : state) {
        state.PauseTiming();
        int resumed = 0;
        tasks.clear();
        for (int i = 0; i < TaskCount; ++i) {
            tasks.push_back(WaitFor(i % 1000, resumed));
        }
        state.ResumeTiming();
        RunUntilAllResumed(world, resumed);
    }
    TimePerTask(state);
}
BENCHMARK(BM_PendingDelaysResumed)->Unit(benchmark::kMillisecond);

// The same, counting the task's whole life: frame allocation, start, resume and destruction.
void BM_DelayTaskLifetime(benchmark::State& state) {
    AsyncWorld world;
    for (auto _ : state) {
        int resumed = 0;
        for (int i = 0; i < TaskCount; ++i) {
            Forget(WaitFor(i % 1000, resumed), "WaitFor");
        }
        RunUntilAllResumed(world, resumed);
    }
    TimePerTask(state);
}
BENCHMARK(BM_DelayTaskLifetime)->Unit(benchmark::kMillisecond);

// 10,000 flows that wait a frame at a time: one frame of resuming them all, and what it
// allocates once the queues have grown.
void BM_NextFrameSteadyState(benchmark::State& state) {
    AsyncWorld world;
    int resumed = 0;
    std::vector<Task<>> tasks;
    for (int i = 0; i < TaskCount; ++i) {
        tasks.push_back(EveryFrame(resumed));
    }
    world.runtime.RunFrames(3);
    const std::size_t before = Quillbarrow::Bench::AllocationCount();
    for (auto _ : state) {
        world.runtime.RunFrame();
    }
    AllocationsPerFrame(state, before);
    TimePerTask(state);
}
BENCHMARK(BM_NextFrameSteadyState);

// A frame in which 10,000 long delays are pending and none is due.
void BM_IdleFrameWithPendingDelays(benchmark::State& state) {
    AsyncWorld world;
    int resumed = 0;
    std::vector<Task<>> tasks;
    for (int i = 0; i < TaskCount; ++i) {
        tasks.push_back(WaitFor(std::numeric_limits<int>::max(), resumed));
    }
    world.runtime.RunFrames(3);
    const std::size_t before = Quillbarrow::Bench::AllocationCount();
    for (auto _ : state) {
        world.runtime.RunFrame();
    }
    AllocationsPerFrame(state, before);
}
BENCHMARK(BM_IdleFrameWithPendingDelays);

}  // namespace
