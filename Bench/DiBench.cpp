/*
 * Times a whole scene life per iteration: each pass builds the objects, activates the scene and
 * destroys it again when the local goes out of scope. The installer supplies two bindings, and
 * each button hands its private Constructor to the injector, which calls it with those two
 * services.
 */
#include <benchmark/benchmark.h>

#include "Engine/Core/Scene.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"

namespace Quillbarrow::Bench {
namespace {

struct IBenchSound {
    virtual ~IBenchSound() = default;
};
struct IBenchGame {
    virtual ~IBenchGame() = default;
};
class BenchSound : public Engine::Component, public IBenchSound {};
class BenchGame : public IBenchGame {};

class BenchInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.BindFromComponentInHierarchy<IBenchSound, BenchSound>();
        container.BindNew<IBenchGame, BenchGame>();
    }
};

class BenchButton : public Engine::Component, public Engine::IInjectable {
public:
    void Inject(Engine::Injector& injector) override {
        // The pointer to the private member is formed inside the class, so the injector can call
        // Constructor without it being public.
        injector.Invoke(*this, &BenchButton::Constructor);
    }

private:
    void Constructor(IBenchSound& sound, IBenchGame& game) {
        _sound = &sound;
        _game = &game;
    }
    // Both pointers stay null until Constructor runs, and they don't own what they point to.
    IBenchSound* _sound = nullptr;
    IBenchGame* _game = nullptr;
};

// Building and injecting a scene of N injected components, the sound manager at its end.
void BM_SceneInjection(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Scene scene("Bench", 0);
        auto& context = scene.CreateObject("SceneContext");
        context.AddComponent<Engine::SceneContext>(scene);
        context.AddComponent<BenchInstaller>();
        for (int i = 0; i < state.range(0); ++i) {
            scene.CreateObject("Button").AddComponent<BenchButton>();
        }
        scene.CreateObject("Sound").AddComponent<BenchSound>();
        scene.Activate();
        // Makes the compiler treat pending writes to memory as observed, so it can't drop them.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SceneInjection)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillbarrow::Bench
