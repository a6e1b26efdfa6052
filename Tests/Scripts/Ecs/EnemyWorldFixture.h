/*
 * Builds enemies and the wall directly from components and reads back what the world's systems did
 * to them. A test raises a game state, makes its entities, advances the world with Step or Frame
 * and then compares health, position, shown animation or state. MakeEnemy adds no state tags; the
 * first update does, so StateOf is meant for enemies that have been through a frame.
 */
#pragma once

#include <vector>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTypeData.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {

// Numbers of one enemy as its view would copy them in.
struct TestEnemyStats {
    float MoveSpeed = 1.0f;
    float AttackDistance = 0.25f;  // squared: a reach of 0.5
    float AttackDuration = 1.0f;
    // With 0 the hit lands in the same frame as the attack.
    float WindUp = 0.0f;
    // Equal bounds make the roll 5 + 0 * r, so a hit takes exactly 5 health whatever the generator
    // gives.
    float MinDamage = 5.0f;
    float MaxDamage = 5.0f;
    // Must not be 0, because an xorshift generator cannot leave the zero state. Enemies made with
    // the same value roll the same damage sequence.
    std::uint32_t RandomState = 0x2545F491u;
};

// The battle world with helpers for enemies as the spawner makes them and for the wall.
class EnemyWorldFixture : public BattleWorldFixture {
protected:
    // The same total time split differently gives different results: Step(0.25f, 4) runs four
    // frames and Step(1.0f) one, and a single frame releases at most one enemy from the spawner.
    void Step(float deltaTime, int count = 1) {
        for (int i = 0; i < count; ++i) {
            World().Update(deltaTime);
        }
    }

    // An enemy freshly spawned: no state tags yet, taking part in play and pause.
    Engine::Ecs::Entity MakeEnemy(Engine::Float3 position, Engine::Float3 destination,
                                  const TestEnemyStats& stats = {}) {
        using namespace Components::Enemies;
        using namespace Components::Generals;
        Engine::Ecs::EntityManager& e = Entities();
        const Engine::Ecs::Entity enemy = e.CreateEntity();
        e.AddComponent(enemy, Engine::Ecs::LocalTransform::FromPosition(position));
        e.AddComponent<EnemyTag>(enemy);
        e.AddComponent(enemy, EnemyTypeData{});
        // These values go in by position, so their order must match the struct; swapping two
        // floats would still compile.
        e.AddComponent(enemy, EnemyAttackData{stats.MinDamage, stats.MaxDamage, 0.0f,
                                              stats.AttackDuration, stats.AttackDistance});
        e.AddComponent(enemy, EnemyAnimationAttackData{stats.WindUp, 0.0f, false, 0.0f});
        e.AddComponent(enemy, EntityGridData{});
        e.AddComponent(enemy, RandomData{Engine::Random(stats.RandomState)});
        e.AddComponent(enemy, EnemyAnimationStateData{Enums::EnemyAnimationState::Idle});
        e.AddComponent(enemy, MoveData{stats.MoveSpeed});
        e.AddComponent(enemy, DestinationData{destination});
        e.AddComponent(enemy, HealthData{10.0f, 10.0f});
        e.AddBuffer<TakeDamageBuffer>(enemy);
        // An entity without this tag receives no play or pause tags.
        e.AddComponent<InitStateTag>(enemy);
        return enemy;
    }

    // Enemy hits go to the entity with PlayerTag; while there is none, a pending hit waits. The
    // wall has no InitStateTag and so takes no part in play and pause: it can lose health during a
    // pause.
    Engine::Ecs::Entity MakeWall(float health) {
        const Engine::Ecs::Entity wall = Entities().CreateEntity();
        Entities().AddComponent<Components::Players::PlayerTag>(wall);
        Entities().AddComponent(wall, Components::Generals::HealthData{health, health});
        Entities().AddBuffer<Components::Generals::TakeDamageBuffer>(wall);
        return wall;
    }

    Enums::EnemyAnimationState Shown(Engine::Ecs::Entity enemy) {
        return Entities()
            .GetComponent<Components::Enemies::EnemyAnimationStateData>(enemy)
            .EnemyAnimationState;
    }
    Engine::Float3 PositionOf(Engine::Ecs::Entity entity) {
        return Entities().GetComponent<Engine::Ecs::LocalTransform>(entity).Position;
    }
    float HealthOf(Engine::Ecs::Entity entity) {
        return Entities().GetComponent<Components::Generals::HealthData>(entity).CurrentHealth;
    }

    // The one enabled state of Idle, Move and Attack, as a letter; '?' for none or several.
    char StateOf(Engine::Ecs::Entity enemy) {
        using namespace Components::Enemies::States;
        const bool idle = Entities().IsComponentEnabled<IdleStateTag>(enemy);
        const bool move = Entities().IsComponentEnabled<MoveStateTag>(enemy);
        const bool attack = Entities().IsComponentEnabled<AttackStateTag>(enemy);
        // Adding the bools counts the enabled tags, so 0, 2 and 3 all give '?', and the last
        // branch below can stand for Attack alone.
        if (idle + move + attack != 1) {
            return '?';
        }
        return idle ? 'I' : (move ? 'M' : 'A');
    }
};

}  // namespace Quillbarrow::Tests
