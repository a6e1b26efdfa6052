/*
 * Compares the game's enemy systems with the same move step written over plain arrays.
 * RunEnemySystems builds a world through MakeWorld, with a bit mask choosing the systems and a
 * layout choosing the places, then times Update alone. The two plain benchmarks skip the world and
 * call PlainStep over one array of structs or over one array per field. Both sides take their
 * enemies from StartOf, so their per-enemy costs can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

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

// Where the walkers stand: far enough away that they never arrive during a run, or spread over
// the field between the wall and the spawn line (for the systems that move no one).
enum class Layout { FarOff, OnField };

// Shared by the worlds and the plain arrays, so that both start from identical enemies.
struct EnemyStart {
    Engine::Float3 Position;
    Engine::Float3 Destination;
    bool Attacking;
};

// A quarter of the enemies stand at the wall attacking; the rest walk down to it.
EnemyStart StartOf(int i, Layout layout) {
    // Of 1,000 enemies, i = 0, 4, 8 and so on attack, which makes 250 attackers and 750 walkers.
    const bool attacking = i % 4 == 0;
    // x runs from -3.25 at i % 97 = 0 to about 3.18 at 96. Since 97 and 89 share no factor, a pair
    // of x and walking height comes back only after 97 * 89 = 8633 enemies, so at 5,000 no two
    // walkers start on the same spot.
    const float x = -3.25f + 6.5f * static_cast<float>(i % 97) / 97.0f;
    // FarOff gives heights from 1000000 to 1000088, and OnField gives -5 up to about 6.87.
    const float walking = layout == Layout::FarOff
                              ? 1e6f + static_cast<float>(i % 89)
                              : -5.0f + 12.0f * static_cast<float>(i % 89) / 89.0f;
    // An attacker stands at y = 1.3, only 0.05 from its destination at 1.25 with the same x.
    return {{x, attacking ? 1.3f : walking, 0}, {x, 1.25f, 0}, attacking};
}

// Builds a started world with the chosen systems, one grid entity, one wall and the given number
// of enemies. The mask is tested bit by bit, so values can be combined: Move | CellCache is 5, and
// All is 1 + 2 + 4 + 8 = 15.
std::unique_ptr<Engine::Ecs::World> MakeWorld(int enemies, unsigned systems,
                                              Layout layout = Layout::FarOff) {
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
    // At 1e30 a float can't register the loss of a few points, so subtracting ordinary damage
    // leaves the wall's health as it was, however long the run.
    e.AddComponent(wall, HealthData{1e30f, 1e30f});
    e.AddBuffer<TakeDamageBuffer>(wall);
    for (int i = 0; i < enemies; ++i) {
        const Entity enemy = e.CreateEntity();
        const EnemyStart start = StartOf(i, layout);
        const bool attacking = start.Attacking;
        e.AddComponent(enemy, LocalTransform::FromPosition(start.Position));
        e.AddComponent<EnemyTag>(enemy);
        e.AddComponent(enemy, DestinationData{start.Destination});
        e.AddComponent(enemy, MoveData{0.8f});
        e.AddComponent(enemy, EnemyAttackData{2, 6, 0, 1.5f, 0.04f});
        e.AddComponent(enemy, EnemyAnimationAttackData{0.4f, 0, false, 0});
        e.AddComponent(enemy, EnemyAnimationStateData{});
        // Seeding by index gives each enemy its own random state and repeats the same seeds from
        // run to run.
        e.AddComponent(enemy,
                       RandomData{Engine::Random::CreateFromIndex(static_cast<unsigned>(i))});
        e.AddComponent(enemy, EntityGridData{});
        e.AddComponent<PlayStateTag>(enemy);
        e.AddComponent<PauseStateTag>(enemy);
        e.SetComponentEnabled<PauseStateTag>(enemy, false);
        // Each enemy gets all five state tags, and the enabled bits alone say which state it is
        // in. Attackers and walkers therefore have the same set of components and differ only in
        // the bits set below.
        e.AddComponent<IdleStateTag>(enemy);
        e.AddComponent<MoveStateTag>(enemy);
        e.AddComponent<AttackStateTag>(enemy);
        e.AddComponent<DamagedStateTag>(enemy);
        e.AddComponent<DyingStateTag>(enemy);
        e.SetComponentEnabled<IdleStateTag>(enemy, false);
        // Exactly one of Move and Attack starts enabled; the idle, damaged and dying tags start
        // disabled for everyone.
        e.SetComponentEnabled<MoveStateTag>(enemy, !attacking);
        e.SetComponentEnabled<AttackStateTag>(enemy, attacking);
        e.SetComponentEnabled<DamagedStateTag>(enemy, false);
        e.SetComponentEnabled<DyingStateTag>(enemy, false);
    }
    world->Start();
    return world;
}

void CountPerEnemy(benchmark::State& state, int enemies) {
    // The inverted rate is time divided by enemies updated: 600 frames of 1,000 enemies in 0.06 s
    // give 100 ns. All enemies count, including those a system skips, such as attackers in the
    // move benchmarks.
    state.counters["per_enemy"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunEnemySystems(benchmark::State& state, unsigned systems, Layout layout = Layout::FarOff) {
    const auto enemies = static_cast<int>(state.range(0));
    auto world = MakeWorld(enemies, systems, layout);
    for (auto _ : state) {
        world->Update(FrameTime);
    }
    CountPerEnemy(state, enemies);
}

// The move step over plain arrays, the yardstick for the entity layout: the same enemies and
// the same arithmetic, without a world, a query or enabled bits.
struct PlainEnemy {
    Engine::Float3 Position;
    Engine::Float3 Destination;
    float MoveSpeed;
    // Plays the part of the enabled bit of MoveStateTag: false for the attackers, which the loop
    // then passes over.
    bool Moving;
};

// Moves position in place by one frame's step towards destination.
void PlainStep(Engine::Float3& position, Engine::Float3 destination, float speed) {
    const Engine::Float3 v = destination - position;
    const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
    // Written as a negated comparison so that NaN is caught as well as zero. The second test
    // catches a square that overflowed to infinity. In either case the position is left alone,
    // because the division below would spoil it.
    if (!(squared > 0.0f) || !std::isfinite(squared)) {
        return;
    }
    const float inverseLength = 1.0f / std::sqrt(squared);
    position += v * inverseLength * (speed * FrameTime);
}

void BM_PlainArrayMove(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    std::vector<PlainEnemy> plain;
    for (int i = 0; i < enemies; ++i) {
        const EnemyStart start = StartOf(i, Layout::FarOff);
        // The speed must stay equal to the MoveData value in MakeWorld, or the plain and entity
        // runs stop doing the same work.
        plain.push_back({start.Position, start.Destination, 0.8f, !start.Attacking});
    }
    for (auto _ : state) {
        for (PlainEnemy& enemy : plain) {
            if (enemy.Moving) {
                PlainStep(enemy.Position, enemy.Destination, enemy.MoveSpeed);
            }
        }
        // Forces the stored positions to count as used, so the compiler can't remove or merge the
        // passes.
        benchmark::ClobberMemory();
    }
    CountPerEnemy(state, enemies);
}

// The same over one array per field.
void BM_PlainColumnsMove(benchmark::State& state) {
    const auto enemies = static_cast<std::size_t>(state.range(0));
    std::vector<Engine::Float3> positions;
    std::vector<Engine::Float3> destinations;
    std::vector<float> speeds(enemies, 0.8f);
    // One byte per flag, since std::vector<bool> would pack the flags and add bit extraction to
    // the loop being measured.
    std::vector<std::uint8_t> moving;
    for (std::size_t i = 0; i < enemies; ++i) {
        const EnemyStart start = StartOf(static_cast<int>(i), Layout::FarOff);
        positions.push_back(start.Position);
        destinations.push_back(start.Destination);
        moving.push_back(start.Attacking ? 0 : 1);
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < enemies; ++i) {
            if (moving[i] != 0) {
                PlainStep(positions[i], destinations[i], speeds[i]);
            }
        }
        benchmark::ClobberMemory();
    }
    CountPerEnemy(state, static_cast<int>(enemies));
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
// Differs from BM_EnemyCellCache only in where the walkers stand, so the gap between the two shows
// what position does to the cost.
void BM_EnemyCellCacheOnField(benchmark::State& state) {
    RunEnemySystems(state, CellCache, Layout::OnField);
}
// Only the quarter with AttackStateTag enabled starts out attacking, yet the cost is spread over
// all enemies.
void BM_EnemyAttack(benchmark::State& state) {
    RunEnemySystems(state, Attack);
}
void BM_EnemyAllSystems(benchmark::State& state) {
    RunEnemySystems(state, All);
}

// The move benchmark and its two plain counterparts use the same sizes, so their rows can be
// compared directly.
BENCHMARK(BM_EnemyMove)->Arg(1000)->Arg(5000);
BENCHMARK(BM_PlainArrayMove)->Arg(1000)->Arg(5000);
BENCHMARK(BM_PlainColumnsMove)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyStates)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyCellCache)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyCellCacheOnField)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyAttack)->Arg(1000)->Arg(5000);
BENCHMARK(BM_EnemyAllSystems)->Arg(1000)->Arg(5000);

}  // namespace
