/*
 * Measures two small operations that the game repeats often: raising an event on the static
 * EventBus, and taking a view from a pool and giving it back. Setup stays outside the timed loops,
 * and the event benchmark also reports heap allocations per raise.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/DataAccessLayers/EnemyPoolDal.h"
#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"

namespace Quillbarrow::Bench {
// Defined in Bench/CoreFrameBench.cpp beside the replaced operator new, so both files must be
// linked into the same executable. It counts every call of that operator, not just those made
// here.
std::size_t AllocationCount();
}

namespace {

using namespace Quillbarrow;
using Helpers::Events::EventBinding;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerTriggerAttackEvent;

struct AttackListener {
    void OnAttack(PlayerTriggerAttackEvent event) { damage += event.Damage; }
    float damage = 0.0f;
    EventBinding<PlayerTriggerAttackEvent> binding;
};

// One attack event raised to a number of listeners, each with one value handler.
void BM_EventBusRaise(benchmark::State& state) {
    std::vector<std::unique_ptr<AttackListener>> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        // Each listener lives on the heap, so its address holds while the vector grows; the
        // binding is tied to that very object.
        auto& listener = *listeners.emplace_back(std::make_unique<AttackListener>());
        listener.binding.Add<&AttackListener::OnAttack>(listener);
        EventBus<PlayerTriggerAttackEvent>::Register(listener.binding);
    }
    PlayerTriggerAttackEvent event;
    event.Damage = 1.0f;
    // Read after registration, so allocations made by the setup don't count.
    const std::size_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        EventBus<PlayerTriggerAttackEvent>::Raise(event);
    }
    state.counters["allocs/raise"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    // Uses the summed damage so the handler's work can't be optimized away. front() needs at least
    // one listener, so the arguments must be 1 or more.
    benchmark::DoNotOptimize(listeners.front()->damage);
}
BENCHMARK(BM_EventBusRaise)->Arg(1)->Arg(4)->Arg(32);

// Lending and returning one enemy view from a filled pool.
void BM_PoolSpawnDespawn(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::FakeClock>());
    runtime.EmplaceModule<Engine::Scheduler>();
    runtime.Scenes().Register(
        {"Bench", -1, [](Engine::Scene& scene) { scene.CreateObject("Pool"); }});
    runtime.Scenes().LoadSceneAsync("Bench");
    runtime.RunFrame();
    // Root(0) is the "Pool" object, the only one the scene creates.
    Engine::GameObject& parent = runtime.Scenes().ActiveScene()->Root(0);
    DataAccessLayers::EnemyPoolDal<DataAccessLayers::PoolObject> pool(
        Engine::ComponentTemplate<DataAccessLayers::PoolObject>::Of<
            Controllers::EnemyVisualController>("Enemy", nullptr),
        200, parent);
    // Filled before timing; the loop then has just one view out at a time.
    pool.GrowPool(200);
    for (auto _ : state) {
        DataAccessLayers::PoolObject* view = pool.Spawn();
        pool.Despawn(*view);
    }
}
BENCHMARK(BM_PoolSpawnDespawn);

}  // namespace
