#include <benchmark/benchmark.h>

#include <cstdint>

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Grids/NodeSpawnData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnEntityData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"
#include "Tests/Scripts/TestSupport/ProjectileTemplate.h"

namespace {

using namespace Quillbarrow;
using namespace Quillbarrow::Components::Generals;
using namespace Quillbarrow::Components::Projectiles;
using Engine::Ecs::Entity;
using Engine::Ecs::LocalTransform;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float FieldWidth = 7.6f;
// Enemies per square unit, about two to a board cell: the field grows with the crowd, so the
// work per entity stays the same and the cost shows whether it is linear.
constexpr float Density = 2.0f;

struct Random {
    std::uint32_t state = 2463534242u;
    float Next(float low, float high) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return low + (high - low) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// The battle world with every game system, a standing crowd of enemies that do not die, and a
// projectile spawner kept topped up to a count of mixed movement and attack modes.
class Battle {
public:
    Battle(int enemies, int projectiles)
        : _projectileCount(projectiles),
          _fieldHeight(static_cast<float>(enemies) / (Density * FieldWidth)) {
        Systems::GameSystemSchedule::AddTo(_world);
        _world.Start();
        auto& e = _world.Entities();
        const Entity grid = e.CreateEntity();
        e.AddComponent(grid, Components::Grids::NodeSpawnData{{}, 7, 7, 1.1f, {-3.3f, -6.9f, 0}});
        for (int i = 0; i < enemies; ++i) {
            const Entity enemy = e.CreateEntity();
            e.AddComponent<Components::Enemies::EnemyTag>(enemy);
            e.AddComponent(enemy, LocalTransform::FromPosition(RandomPoint()));
            e.AddComponent(enemy, EntityGridData{});
            e.AddComponent(enemy, HealthData{1e30f, 1e30f});
            e.AddBuffer<TakeDamageBuffer>(enemy);
            e.AddComponent<InitStateTag>(enemy);
        }
        _spawner = e.CreateEntity();
        e.AddComponent<ProjectileSpawnTag>(_spawner);
        e.AddComponent(_spawner, ProjectileSpawnEntityData{Tests::MakeProjectileTemplate(e)});
        e.AddBuffer<ProjectileSpawnDataBuffer>(_spawner);
        e.AddComponent<InitStateTag>(_spawner);
        _projectiles =
            Engine::Ecs::EntityQuery(e, Engine::Ecs::QueryDesc().WithAll<ProjectileTag>());
        Helpers::Events::GameStateEvent start;
        start.GameState = Enums::GameState::Start;
        Helpers::Events::EventBus<Helpers::Events::GameStateEvent>::Raise(start);
        for (int i = 0; i < 120; ++i) {
            Frame();
        }
    }

    // One frame, with the spawn requests that bring the projectiles back to their count.
    void Frame() {
        const auto alive = static_cast<int>(_projectiles.CalculateEntityCount());
        auto requests = _world.Entities().GetBuffer<ProjectileSpawnDataBuffer>(_spawner);
        for (int i = alive; i < _projectileCount; ++i) {
            requests.Add(Request());
            ++_spawned;
        }
        _world.Update(FrameTime);
        ++_frames;
    }

    [[nodiscard]] double SpawnedPerFrame() const {
        return static_cast<double>(_spawned) / static_cast<double>(_frames);
    }

private:
    Engine::Float3 RandomPoint() {
        return {_random.Next(-FieldWidth / 2, FieldWidth / 2),
                _random.Next(1.25f, 1.25f + _fieldHeight), 0};
    }

    // Movement modes in turn (direct, forward, follow-target, one-target, boomerang), and
    // attacks half continuous, a quarter one-shot and a quarter explosive.
    ProjectileSpawnDataBuffer Request() {
        ProjectileSpawnDataBuffer r;
        r.SpawnPosition = RandomPoint();
        r.Target = RandomPoint();
        r.MoveSpeed = 6.0f;
        r.Damage = 1.0f;
        r.IsOwnerPlayer = true;
        r.ProjectileName = Enums::ProjectileName::DirectAndHitOneProjectile;
        const int mode = _next % 5;
        const int attack = (_next / 5) % 4;
        ++_next;
        r.IsMoveDirect = mode == 0;
        r.IsMoveForward = mode == 1;
        r.IsFollowTarget = mode == 2;
        r.IsOnlyOneTarget = mode == 3;
        r.IsMoveBumerang = mode == 4;
        r.IsContinueToAttack = attack < 2;
        r.IsOneShot = attack == 2;
        r.IsExplosive = attack == 3;
        return r;
    }

    Engine::Ecs::World _world;
    Engine::Ecs::EntityQuery _projectiles;
    Entity _spawner;
    Random _random;
    int _projectileCount;
    float _fieldHeight;
    int _next = 0;
    std::int64_t _spawned = 0;
    std::int64_t _frames = 0;
};

// Every system of the battle world over enemies and projectiles in the ratio 5:2; arguments are
// the enemies and the projectiles.
void BM_BattleWorldFrame(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    const auto projectiles = static_cast<int>(state.range(1));
    Battle battle(enemies, projectiles);
    for (auto _ : state) {
        battle.Frame();
    }
    state.counters["ns_per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (enemies + projectiles),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["spawned_per_frame"] = battle.SpawnedPerFrame();
}
BENCHMARK(BM_BattleWorldFrame)
    ->Args({1250, 500})
    ->Args({2500, 1000})
    ->Args({5000, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
