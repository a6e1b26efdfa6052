/*
 * Measures the entity layer in two ways. The frame benchmarks fill a World with 10,000 walkers and
 * time its Update with a mover, a cell cache, or both, through the shared RunPopulated. The
 * command buffer benchmarks use a bare EntityManager, where no system runs, and time recording
 * plus playback of 1,000 instantiations or destructions, with the opposite work done while the
 * timer is paused. Both kinds start from the same enemy template and report their cost per entity.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Ecs/EntityCommandBuffer.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/InitializationSystemGroup.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace {

using namespace Quillbarrow;
using namespace Quillbarrow::Components::Generals;
using Engine::Ecs::Entity;
using Engine::Ecs::LocalTransform;

constexpr int MovingEntities = 10000;
constexpr int CommandEntities = 1000;
constexpr float FrameTime = 1.0f / 60.0f;

// The walking step every enemy takes each frame, over the same components the game uses.
class BenchMoveSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override {
        // The query is built once here and kept, so OnUpdate pays only for the walk over the
        // entities.
        _query = GetEntityQuery(
            Engine::Ecs::QueryDesc().WithAll<LocalTransform, DestinationData, MoveData>());
    }
    void OnUpdate() override {
        const float deltaTime = DeltaTime();
        _query.ForEach<LocalTransform, DestinationData, MoveData>(
            [deltaTime](Entity, LocalTransform& transform, const DestinationData& destination,
                        const MoveData& move) {
                const Engine::Float3 v = destination.Destination - transform.Position;
                // Scaling v by f gives a direction of length 1, so the step length depends on
                // speed and frame time alone: a MoveSpeed of 2 at 1/60 s moves an enemy about
                // 0.033 units.
                const float f = 1.0f / std::sqrt(Engine::Dot(v, v));
                transform.Position += v * f * (move.MoveSpeed * deltaTime);
            });
    }

private:
    Engine::Ecs::EntityQuery _query;
};

// Builds the entity that the others are copied from. It already carries the components that the
// benchmarks later set, so an instance only needs its values overwritten.
Entity MakeEnemyTemplate(Engine::Ecs::EntityManager& entities) {
    const Entity prefab = entities.CreateEntity();
    entities.AddComponent(prefab, LocalTransform{});
    entities.AddComponent<Components::Enemies::EnemyTag>(prefab);
    entities.AddComponent(prefab, EntityGridData{});
    entities.AddComponent(prefab, MoveData{2.0f});
    entities.AddComponent(prefab, DestinationData{});
    entities.AddComponent(prefab, HealthData{10.0f, 10.0f});
    entities.AddBuffer<TakeDamageBuffer>(prefab);
    entities.MarkAsPrefab(prefab);
    return prefab;
}

// 10,000 enemies spread over a 7 x 14 area, each walking to a point on the end line.
void Populate(Engine::Ecs::World& world) {
    auto& entities = world.Entities();
    const Entity grid = entities.CreateEntity();
    entities.AddComponent(grid, Components::Grids::NodeSpawnData{{}, 6, 8, 0.75f, {-2, -4, 0}});
    const Entity prefab = MakeEnemyTemplate(entities);
    for (int i = 0; i < MovingEntities; ++i) {
        const Entity enemy = entities.Instantiate(prefab);
        // Lays the enemies out in rows of 100: i = 250 gives x = 50 * 0.07 - 3.5 = 0 and y = 2 *
        // 0.14 = 0.28, and the last, i = 9999, stands at about (3.43, 13.86).
        const float x = static_cast<float>(i % 100) * 0.07f - 3.5f;
        const float y = static_cast<float>(i / 100) * 0.14f;
        entities.SetComponent(enemy, LocalTransform::FromPosition({x, y, 0}));
        // The target keeps the enemy's own x, so the path is straight down.
        entities.SetComponent(enemy, DestinationData{{x, -6, 0}});
    }
}

void PerEntity(benchmark::State& state, int entities) {
    // A rate divides the count by the elapsed time and the invert flag flips it, which leaves
    // seconds per entity: 100 iterations of 10,000 entities in 0.05 s give 50 ns.
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * entities,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Frames of a world of the moving enemies that runs the systems addSystems puts in it.
template <class AddSystems>
void RunPopulated(benchmark::State& state, AddSystems&& addSystems) {
    Engine::Ecs::World world;
    // Systems are added before Start, and the entities after it. All of this happens ahead of the
    // loop, so only Update is timed.
    addSystems(world);
    world.Start();
    Populate(world);
    for (auto _ : state) {
        world.Update(FrameTime);
    }
    PerEntity(state, MovingEntities);
}

void AddCellCache(Engine::Ecs::World& world) {
    world.AddSystem<Systems::Grids::GridCacheSystem>()
        .InGroup<Engine::Ecs::InitializationSystemGroup>();
}

void BM_EcsMove10k(benchmark::State& state) {
    RunPopulated(state, [](Engine::Ecs::World& world) { world.AddSystem<BenchMoveSystem>(); });
}
BENCHMARK(BM_EcsMove10k);

void BM_EcsCellCacheRebuild10k(benchmark::State& state) {
    RunPopulated(state, AddCellCache);
}
BENCHMARK(BM_EcsCellCacheRebuild10k);

void BM_EcsMoveAndCellCache10k(benchmark::State& state) {
    RunPopulated(state, [](Engine::Ecs::World& world) {
        AddCellCache(world);
        world.AddSystem<BenchMoveSystem>();
    });
}
BENCHMARK(BM_EcsMoveAndCellCache10k);

// As the enemy spawner does it: instantiate, place, add the cleanup data and the destroy tag.
void BM_EcsInstantiate1kThroughCommandBuffer(benchmark::State& state) {
    Engine::Ecs::EntityManager entities;
    const Entity prefab = MakeEnemyTemplate(entities);
    // This query must not return the template, which has EnemyTag too: the cleanup below would
    // destroy it, and the next iteration would have nothing to instantiate.
    Engine::Ecs::EntityQuery instances(
        entities, Engine::Ecs::QueryDesc().WithAll<Components::Enemies::EnemyTag>());
    Engine::Ecs::EntityCommandBuffer ecb(entities);
    for (auto _ : state) {
        for (int i = 0; i < CommandEntities; ++i) {
            const Entity enemy = ecb.Instantiate(prefab);
            ecb.SetComponent(enemy, LocalTransform::FromPosition({static_cast<float>(i), 9, 0}));
            // The tag has to be on the enemy before it can be switched off, so these two commands
            // keep this order.
            ecb.AddComponent<DestroyTag>(enemy);
            ecb.SetComponentEnabled<DestroyTag>(enemy, false);
        }
        ecb.Playback();
        // Without this untimed cleanup the world would grow by 1,000 enemies per iteration, and
        // later iterations would measure a different load from the first.
        state.PauseTiming();
        // Destroying an enemy changes what the query matches, so the loop goes over an array taken
        // beforehand.
        for (Entity enemy : instances.ToEntityArray()) {
            entities.DestroyEntity(enemy);
        }
        state.ResumeTiming();
    }
    PerEntity(state, CommandEntities);
}
BENCHMARK(BM_EcsInstantiate1kThroughCommandBuffer);

void BM_EcsDestroy1kThroughCommandBuffer(benchmark::State& state) {
    Engine::Ecs::EntityManager entities;
    const Entity prefab = MakeEnemyTemplate(entities);
    Engine::Ecs::EntityCommandBuffer ecb(entities);
    std::vector<Entity> made;
    for (auto _ : state) {
        state.PauseTiming();
        // clear keeps the vector's capacity, so later passes refill it without growing it again.
        made.clear();
        for (int i = 0; i < CommandEntities; ++i) {
            // The victims are made directly on the manager while the timer is paused; the timed
            // part is recording the destructions and playing them back.
            made.push_back(entities.Instantiate(prefab));
        }
        state.ResumeTiming();
        for (Entity enemy : made) {
            ecb.DestroyEntity(enemy);
        }
        ecb.Playback();
    }
    PerEntity(state, CommandEntities);
}
BENCHMARK(BM_EcsDestroy1kThroughCommandBuffer);

}  // namespace
