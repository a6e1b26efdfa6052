#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "Tests/Scripts/Ecs/EnemyWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Enemies;
using namespace Components::Generals;
using Engine::Ecs::Entity;
using Enums::EnemyAnimationState;
using Enums::GameState;

// The damage roll written out from the generator's definition, apart from the engine's code.
float RollDamage(std::uint32_t& state, float min, float max) {
    const std::uint32_t drawn = state;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float r = std::bit_cast<float>(0x3F800000u | (drawn >> 9)) - 1.0f;
    return min + (max - min) * r;
}

class EnemyAttackTests : public EnemyWorldFixture {
protected:
    // An enemy that stands within reach of the wall from its first frame.
    Entity MakeAttacker(const TestEnemyStats& stats) {
        return MakeEnemy({0, 0.1f, 0}, {0, 0, 0}, stats);
    }
    // Frames (1-based) in which the enemy shows Attack, and the wall's health after each frame.
    struct Run {
        std::vector<int> fireFrames;
        std::vector<float> wallHealth;
    };
    Run Record(Entity enemy, Entity wall, float deltaTime, int frames) {
        Run run;
        for (int frame = 1; frame <= frames; ++frame) {
            Step(deltaTime);
            if (Shown(enemy) == EnemyAnimationState::Attack) {
                run.fireFrames.push_back(frame);
            }
            run.wallHealth.push_back(HealthOf(wall));
        }
        return run;
    }
};

TEST_F(EnemyAttackTests, AttacksFireAfterWholeFramesOfTheIntervalAndDropTheRemainder) {
    struct Case {
        float interval;
        float deltaTime;
        std::vector<int> fireFrames;
    };
    // The frame of entry (1) counts; an attack fires once the counted time reaches the interval.
    const Case cases[] = {
        {1.0f, 0.25f, {4, 8, 12}},
        {1.0f, 0.3f, {4, 8, 12}},  // 1.2 s each: the 0.2 s over is not carried
        {0.5f, 0.25f, {2, 4, 6, 8, 10, 12}},
    };
    RaiseState(GameState::Start);
    for (const Case& c : cases) {
        const Entity wall = MakeWall(1000.0f);
        const Entity enemy = MakeAttacker({.AttackDuration = c.interval});
        const Run run = Record(enemy, wall, c.deltaTime, 12);
        EXPECT_EQ(run.fireFrames, c.fireFrames) << c.interval << " s at " << c.deltaTime;
        Step(c.deltaTime);
        EXPECT_NE(Shown(enemy), EnemyAnimationState::Attack) << "Attack shows for one frame";
        Entities().DestroyEntity(enemy);
        Entities().DestroyEntity(wall);
    }
}

TEST_F(EnemyAttackTests, TheHitLandsAfterItsWindUp) {
    struct Case {
        float windUp;
        int landsFramesAfterFire;
    };
    // At 0.25 s a frame: ceil(W / dt) - 1 frames after the fire frame, in it when W <= dt.
    const Case cases[] = {{0.0f, 0}, {0.25f, 0}, {0.3f, 1}, {0.5f, 1}, {0.75f, 2}};
    RaiseState(GameState::Start);
    for (const Case& c : cases) {
        const Entity wall = MakeWall(100.0f);
        const Entity enemy = MakeAttacker({.AttackDuration = 1.0f, .WindUp = c.windUp});
        const Run run = Record(enemy, wall, 0.25f, 8);
        ASSERT_FALSE(run.fireFrames.empty());
        const int fire = run.fireFrames.front();
        const int lands = fire + c.landsFramesAfterFire;
        EXPECT_EQ(run.wallHealth[static_cast<std::size_t>(lands - 2)], 100.0f) << c.windUp;
        EXPECT_EQ(run.wallHealth[static_cast<std::size_t>(lands - 1)], 95.0f) << c.windUp;
        Entities().DestroyEntity(enemy);
        Entities().DestroyEntity(wall);
    }
}

TEST_F(EnemyAttackTests, DamageIsRolledFromTheEnemysOwnGeneratorWithinItsBounds) {
    RaiseState(GameState::Start);
    const Entity wall = MakeWall(1000.0f);
    const TestEnemyStats stats{.AttackDuration = 0.5f, .MinDamage = 2.0f, .MaxDamage = 10.0f};
    const Entity first = MakeAttacker(stats);
    const Entity second = MakeAttacker(stats);
    std::uint32_t state = stats.RandomState;
    float expected = 1000.0f;
    for (int attack = 0; attack < 3; ++attack) {
        // Both attack every other frame; the same state gives both the same roll.
        Step(0.25f, 2);
        const float damage = RollDamage(state, 2.0f, 10.0f);
        ASSERT_GE(damage, 2.0f);
        ASSERT_LT(damage, 10.0f);
        expected = expected - damage - damage;
        EXPECT_EQ(HealthOf(wall), expected) << "attack " << attack;
    }
    EXPECT_EQ(Entities().GetComponent<RandomData>(first).Random.State, state);
    EXPECT_EQ(Entities().GetComponent<RandomData>(second).Random.State, state);
}

TEST_F(EnemyAttackTests, AWindUpLongerThanTheIntervalLandsOneHitWithTheLatestDamage) {
    RaiseState(GameState::Start);
    const Entity wall = MakeWall(1000.0f);
    // Fires every 2 frames at 0.25 s; each wind-up needs 3 frames, so a new fire keeps resetting
    // the roll while the same wind-up runs on.
    const Entity enemy = MakeAttacker(
        {.AttackDuration = 0.5f, .WindUp = 1.0f, .MinDamage = 0.0f, .MaxDamage = 10.0f});
    std::uint32_t state = TestEnemyStats{}.RandomState;
    const Run run = Record(enemy, wall, 0.25f, 6);
    EXPECT_EQ(run.fireFrames, (std::vector<int>{2, 4, 6}));
    // The wind-up started at frame 2 lands at frame 5 with the roll of the fire of frame 4.
    RollDamage(state, 0.0f, 10.0f);
    const float second = RollDamage(state, 0.0f, 10.0f);
    EXPECT_EQ(run.wallHealth[3], 1000.0f);
    EXPECT_EQ(run.wallHealth[4], 1000.0f - second);
    EXPECT_EQ(run.wallHealth[5], 1000.0f - second) << "only one hit for the two attacks";
}

TEST_F(EnemyAttackTests, APendingHitLandsDuringAPauseWhileTheAttackTimerStaysFrozen) {
    RaiseState(GameState::Start);
    const Entity wall = MakeWall(100.0f);
    const Entity enemy = MakeAttacker({.AttackDuration = 0.5f, .WindUp = 1.0f});
    Step(0.25f, 2);  // fires at frame 2
    ASSERT_EQ(Shown(enemy), EnemyAnimationState::Attack);
    RaiseState(GameState::Pause);
    Step(0.25f, 2);
    EXPECT_EQ(Shown(enemy), EnemyAnimationState::Attack) << "kept through the pause";
    Step(0.25f, 2);
    EXPECT_EQ(HealthOf(wall), 95.0f) << "the wind-up runs on while paused";
    EXPECT_EQ(Entities().GetComponent<EnemyAttackData>(enemy).AttackCurrentDuration, 0.0f);
    Step(0.25f, 20);
    EXPECT_EQ(HealthOf(wall), 95.0f) << "no new attack while paused";
}

TEST_F(EnemyAttackTests, ElevenHitsInOneFrameAllReachTheWall) {
    RaiseState(GameState::Start);
    const Entity wall = MakeWall(100.0f);
    for (int i = 0; i < 11; ++i) {
        MakeAttacker({.AttackDuration = 0.5f, .MinDamage = 1.0f, .MaxDamage = 1.0f});
    }
    Step(0.25f, 2);
    EXPECT_EQ(HealthOf(wall), 89.0f);
}

TEST_F(EnemyAttackTests, WithoutAWallPendingHitsWaitAndAttacksGoOn) {
    RaiseState(GameState::Start);
    const Entity enemy = MakeAttacker({.AttackDuration = 0.25f, .WindUp = 0.25f});
    Step(0.25f, 3);
    EXPECT_TRUE(Entities().GetComponent<EnemyAnimationAttackData>(enemy).CanAttack);
    const Entity wall = MakeWall(100.0f);
    Step(0.25f);
    EXPECT_EQ(HealthOf(wall), 95.0f);
}

}  // namespace
}  // namespace Quillbarrow::Tests
