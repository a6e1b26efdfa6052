#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Ecs/InitializationSystemGroup.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DamagedStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAnimationAttackSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAttackSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyCheckDestinationSystem.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyIdleStateSystem.h"
#include "Scripts/Ecs/Systems/Generals/MoveSystem.h"
#include "Scripts/Ecs/Systems/Grids/GridCacheSystem.h"

namespace {

using namespace Quillbarrow;
using namespace Quillbarrow::Components::Enemies;
using namespace Quillbarrow::Components::Enemies::States;
using namespace Quillbarrow::Components::Generals;
using namespace Quillbarrow::Systems;
using Engine::Ecs::Entity;
using Engine::Ecs::LocalTransform;

constexpr float FrameTime = 1.0f / 60.0f;

// Which enemy systems a world runs.
enum Systems : unsigned { Move = 1, States = 2, CellCache = 4, Attack = 8, All = 15 };

// A world of live, playing enemies spread over the field: a quarter stand at the wall attacking,
// the rest walk down from far enough away that they never arrive during a run.
std::unique_ptr<Engine::Ecs::World> MakeWorld(int enemies, unsigned systems) {
    auto world = std::make_unique<Engine::Ecs::World>();
    if (systems & Move) {
        world->AddSystem<Generals::MoveSystem>();
    }
    if (systems & States) {
        world->AddSystem<Enemies::States::EnemyIdleStateSystem>();
        world->AddSystem<Enemies::States::EnemyCheckDestinationSystem>();
    }
    if (systems & Attack) {
        world->AddSystem<Enemies::States::EnemyAttackSystem>();
        world->AddSystem<Enemies::States::EnemyAnimationAttackSystem>();
    }
    if (systems & CellCache) {
        world->AddSystem<Grids::GridCacheSystem>()
            .InGroup<Engine::Ecs::InitializationSystemGroup>();
    }
    Engine::Ecs::EntityManager& e = world->Entities();
    const Entity grid = e.CreateEntity();
    e.AddComponent(grid, Components::Grids::NodeSpawnData{{}, 7, 7, 1.1f, {-3.3f, -6.9f, 0}});
    const Entity wall = e.CreateEntity();
    e.AddComponent<Components::Players::PlayerTag>(wall);
    e.AddComponent(wall, HealthData{1e30f, 1e30f});
    e.AddBuffer<TakeDamageBuffer>(wall);
    for (int i = 0; i < enemies; ++i) {
        const Entity enemy = e.CreateEntity();
        const bool attacking = i % 4 == 0;
        const float x = -3.25f + 6.5f * static_cast<float>(i % 97) / 97.0f;
        const float y = attacking ? 1.3f : 1e6f + static_cast<float>(i % 89);
        e.AddComponent(enemy, LocalTransform::FromPosition({x, y, 0}));
        e.AddComponent<EnemyTag>(enemy);
        e.AddComponent(enemy, DestinationData{{x, 1.25f, 0}});
        e.AddComponent(enemy, MoveData{0.8f});
        e.AddComponent(enemy, EnemyAttackData{2, 6, 0, 1.5f, 0.04f});
        e.AddComponent(enemy, EnemyAnimationAttackData{0.4f, 0, false, 0});
        e.AddComponent(enemy, EnemyAnimationStateData{});
        e.AddComponent(enemy,
                       RandomData{Engine::Random::CreateFromIndex(static_cast<unsigned>(i))});
        e.AddComponent(enemy, EntityGridData{});
        e.AddComponent<PlayStateTag>(enemy);
        e.AddComponent<PauseStateTag>(enemy);
        e.SetComponentEnabled<PauseStateTag>(enemy, false);
        e.AddComponent<IdleStateTag>(enemy);
        e.AddComponent<MoveStateTag>(enemy);
        e.AddComponent<AttackStateTag>(enemy);
        e.AddComponent<DamagedStateTag>(enemy);
        e.AddComponent<DyingStateTag>(enemy);
        e.SetComponentEnabled<IdleStateTag>(enemy, false);
        e.SetComponentEnabled<MoveStateTag>(enemy, !attacking);
        e.SetComponentEnabled<AttackStateTag>(enemy, attacking);
        e.SetComponentEnabled<DamagedStateTag>(enemy, false);
        e.SetComponentEnabled<DyingStateTag>(enemy, false);
    }
    world->Start();
    return world;
}

void RunEnemySystems(benchmark::State& state, unsigned systems) {
    const auto enemies = static_cast<int>(state.range(0));
    auto world = MakeWorld(enemies, systems);
    for (auto _ : state) {
        world->Update(FrameTime);
    }
    state.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_EnemyMove(benchmark::State& state) {
    RunEnemySystems(state, Move);
}
void BM_EnemyStates(benchmark::State& state) {
    RunEnemySystems(state, States);
}
void BM_EnemyCellCache(benchmark::State& state) {
    RunEnemySystems(state, CellCache);
}
void BM_EnemyAttack(benchmark::State& state) {
    RunEnemySystems(state, Attack);
}
void BM_EnemyAllSystems(benchmark::State& state) {
    RunEnemySystems(state, All);
}

BENCHMARK(BM_EnemyMove)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyStates)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyCellCache)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyAttack)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyAllSystems)->Arg(1000)->Arg(5000);

}  // namespace
