#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"

// Every heap allocation of the bench executable is counted, so a frame that allocates shows up.
// Kept out of line: inlined, g++ takes the malloc/free pair for a mismatched new/delete.
namespace {
std::size_t g_allocations = 0;
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Quillbarrow::Bench {
std::size_t AllocationCount() {
    return g_allocations;
}
}  // namespace Quillbarrow::Bench

namespace {

using namespace Quillbarrow::Engine;

class Spinner : public Component {
protected:
    void Update() override {
        _angle += 1.0f;
        benchmark::DoNotOptimize(_angle);
    }

private:
    float _angle = 0.0f;
};

// One whole frame of a scene of objects that each have a per-frame component.
void BM_CoreFrame(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    Runtime runtime(std::make_unique<FakeClock>());
    runtime.Scenes().Register({"Bench", -1, [objects](Scene& scene) {
                                   for (int i = 0; i < objects; ++i) {
                                       scene.CreateObject("Object").AddComponent<Spinner>();
                                   }
                               }});
    runtime.Scenes().LoadSceneAsync("Bench");
    runtime.RunFrames(3);
    const std::size_t before = Quillbarrow::Bench::AllocationCount();
    for (auto _ : state) {
        runtime.RunFrame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(Quillbarrow::Bench::AllocationCount() - before) / frames;
    state.counters["time_per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoreFrame)->Arg(1000);

}  // namespace
