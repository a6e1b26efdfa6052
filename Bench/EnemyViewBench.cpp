/*
 * Times how an ECS world pushes enemy data into view objects. A Runtime on a fake clock loads a
 * small scene that holds the installer and the view pool; then 200 views are spawned from that
 * pool, and each is tied to one entity through EnemyVisualReference. The timed loop changes the
 * health of a few enemies and updates the world. It runs no runtime frames, so the cost of those
 * stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/FakeClock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Engine/Ecs/World.h"
#include "Engine/Tween/TweenManager.h"
#include "Scenes/Enemies/EnemyViewTemplate.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Systems/Enemies/SetDataToEnemyVisualSystem.h"

namespace {

using namespace Quillbarrow;
using Components::Enemies::EnemyAnimationStateData;
using Components::Generals::HealthData;
using Enums::EnemyAnimationState;

constexpr int Views = 200;

// The per-frame push of 200 enemies into their pooled views, as the battle lends them (the
// authored Orc with its animator): follow, state and health bar. Most walk, some attack, a
// third are hurt and show their bar, and a few are hit every frame (a new flash each time).
void BM_EnemyViewsUpdate200(benchmark::State& state) {
    Engine::Runtime runtime(std::make_unique<Engine::FakeClock>());
    runtime.EmplaceModule<Engine::Scheduler>();
    runtime.EmplaceModule<Engine::TweenManager>();
    // Declared after the runtime and so destroyed before it; its entities hold plain pointers to
    // views spawned from the runtime's scene.
    Engine::Ecs::World world;
    world.AddSystem<Systems::Enemies::SetDataToEnemyVisualSystem>()
        .InGroup<Engine::Ecs::PresentationSystemGroup>();
    world.Start();
    auto asset = runtime.GetResources().Load<ScriptableObjects::EnemyDataContainerSO>(
        "EnemyDataContainers/Orc");
    std::vector<Engine::Ecs::Entity> hitEveryFrame;
    runtime.Scenes().Register(
        {"Bench", -1, [&](Engine::Scene& scene) {
             auto& context = scene.CreateObject("SceneContext");
             context.AddComponent<Engine::SceneContext>(scene);
             context.AddComponent<Installers::RuntimeInstaller>();
             Managers::PoolManager::Authored pools;
             pools.enemyVisualTemplate = Scenes::Enemies::EnemyViewTemplate::Make();
             scene.CreateObject("PoolManager").AddComponent<Managers::PoolManager>(pools);
         }});
    runtime.Scenes().LoadSceneAsync("Bench");
    // The load is asynchronous and needs frames to take effect, so the pool is looked up only
    // after them.
    runtime.RunFrames(3);
    auto* pools = Managers::PoolManager::Instance();
    auto* pool = pools ? pools->PoolOf(typeid(Controllers::EnemyVisualController)) : nullptr;
    if (!pool) {
        // Reports the missing pool as a failed benchmark and leaves before the loop, instead of
        // using a null pool.
        state.SkipWithError("no enemy view pool");
        return;
    }
    auto& e = world.Entities();
    for (int i = 0; i < Views; ++i) {
        // The downcast relies on the pool having been looked up by the type of
        // EnemyVisualController.
        auto* view = static_cast<Controllers::EnemyVisualController*>(pool->Spawn());
        view->SetEnemyData(asset, Enums::ColorName::Blue, nullptr);
        const Engine::Ecs::Entity enemy = e.CreateEntity();
        // Spreads the views along a diagonal, from (-3.5, 7) for the first to about (3.465, 2.025)
        // for the last.
        e.AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(
                                  {-3.5f + 0.035f * static_cast<float>(i), 7.0f - 0.025f * i, 0}));
        e.AddComponent<Components::Enemies::EnemyTag>(enemy);
        // Every fifth enemy attacks, which makes 40 attackers and 160 walkers.
        e.AddComponent(enemy, EnemyAnimationStateData{i % 5 == 0 ? EnemyAnimationState::Attack
                                                                 : EnemyAnimationState::Move});
        e.AddComponent(enemy, Components::Generals::EntityGridData{});
        // 67 of the 200 start hurt, at 12 of 30 points; the others are at full health.
        e.AddComponent(enemy, HealthData{i % 3 == 0 ? 12.0f : 30.0f, 30.0f});
        e.AddComponent(enemy, Components::Enemies::EnemyVisualReference{view});
        // Picks i = 0, 40, 80, 120 and 160, five enemies in all.
        if (i % 40 == 0) {
            hitEveryFrame.push_back(enemy);
        }
    }
    // One untimed update takes the first push to fresh views out of the measurement.
    world.Update(1.0f / 60.0f);
    for (auto _ : state) {
        for (const Engine::Ecs::Entity enemy : hitEveryFrame) {
            HealthData& health = e.GetComponent<HealthData>(enemy);
            // Health falls by 0.5 per frame and jumps back to 29 once it is down to 1, so it
            // changes every frame and never reaches zero. From 12 it takes 22 frames to reach 1,
            // and the next frame sets 29.
            health.CurrentHealth =
                health.CurrentHealth > 1.0f ? health.CurrentHealth - 0.5f : 29.0f;
        }
        world.Update(1.0f / 60.0f);
    }
    // The inverted rate yields seconds per view, so 200 views updated in 10 microseconds come out
    // as 50 ns each.
    state.counters["ns_per_view"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * Views,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnemyViewsUpdate200)->Unit(benchmark::kMicrosecond);

}  // namespace
