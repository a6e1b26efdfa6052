/*
 * Times the world update that moves 300 scene objects to the positions of their projectile
 * entities. The scene's builder creates both halves of each pair, an object with its view and an
 * entity pointing at that view, before the timed loop starts. The loop then steps only the entity
 * world, so the runtime's own frame work stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Engine/Ecs/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"
#include "Scripts/Ecs/Systems/Projectiles/ProjectileVisualMoveSystem.h"

namespace {

using namespace Quillbarrow;

constexpr int Views = 300;

// The per-frame follow of 300 projectile views: each view's object moved to its entity.
void BM_ProjectileViewsFollow300(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::FakeClock>());
    Engine::Ecs::World world;
    world.AddSystem<Systems::Projectiles::ProjectileVisualMoveSystem>()
        .InGroup<Engine::Ecs::PresentationSystemGroup>();
    world.Start();
    runtime.Scenes().Register(
        {"Bench", -1, [&world](Engine::Scene& scene) {
             auto& e = world.Entities();
             for (int i = 0; i < Views; ++i) {
                 auto& object = scene.CreateObject("Arrow");
                 object.AddComponent<Engine::SpriteRenderer>();
                 auto& view =
                     object.AddComponent<Controllers::ElfArcherProjectileVisualController>();
                 const Engine::Ecs::Entity p = e.CreateEntity();
                 // Positions lie along a line, so no two entities coincide: number 100 stands at
                 // about (1, 2).
                 e.AddComponent(
                     p, Engine::Ecs::LocalTransform::FromPosition({0.01f * i, 0.02f * i, 0}));
                 e.AddComponent<Components::Projectiles::ProjectileTag>(p);
                 e.AddComponent(p, Components::Generals::EntityGridData{});
                 // The entity keeps the view's address, so the scene that owns the view must stay
                 // loaded while the world is updated.
                 e.AddComponent(p, Components::Projectiles::ProjectileVisualReference{&view});
             }
         }});
    runtime.Scenes().LoadSceneAsync("Bench");
    runtime.RunFrame();
    for (auto _ : state) {
        world.Update(1.0f / 60.0f);
    }
    // A rate inverted is seconds per view: 1,000 iterations make 300,000 views, and 0.03 s over
    // them reads as 100n.
    state.counters["ns_per_view"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Views,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProjectileViewsFollow300)->Unit(benchmark::kMicrosecond);

}  // namespace
