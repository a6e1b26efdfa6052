/*
 * Checks the reach test by itself on single positions, then follows enemies through Idle, Move and
 * Attack by running the world frame by frame. An enemy's first frame gives it its state tags and
 * sends it on from Idle without moving it, so walking starts with the second frame. The enabled
 * tag and the shown animation are separate: an enemy in Attack shows Idle while it waits for its
 * interval.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/Ecs/Components/Enemies/States/DamagedStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyReach.h"
#include "Tests/Scripts/Ecs/EnemyWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Enemies;
using namespace Components::Enemies::States;
using Engine::Float3;
using Engine::Ecs::Entity;
using Enums::EnemyAnimationState;
using Enums::GameState;
using Systems::Enemies::States::EnemyReach;

TEST(EnemyReachTests, SquaredDistanceOnAllAxesStrictlyBelowTheReach) {
    // A NaN coordinate makes the squared distance NaN, and a less-than comparison with NaN is
    // false, so such an enemy counts as out of reach.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Float3 position;
        Float3 destination;
        float attackDistance;
        bool within;
    };
    const Case cases[] = {
        {{0, 2, 0}, {0, 0, 0}, 4.0f, false},        // exactly on the bound
        {{0, 1.999f, 0}, {0, 0, 0}, 4.0f, true},    // just inside
        {{1.5f, 0, 1.5f}, {0, 0, 0}, 4.0f, false},  // z counts: 4.5
        {{1.5f, 0, 0}, {0, 0, 0}, 4.0f, true},
        {{0, 0, 0}, {0, 0, 0}, 0.0f, false},  // a reach of 0 is never within
        {{nan, 0, 0}, {0, 0, 0}, 4.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemyReach::IsWithin(c.position, c.destination, c.attackDistance), c.within)
            << c.position.x << ", " << c.position.y << ", " << c.position.z << " reach "
            << c.attackDistance;
    }
}

class EnemyStateTests : public EnemyWorldFixture {};

TEST_F(EnemyStateTests, AnEnemyIsInitialisedWalksAndStopsWhereTheStepEndsWithinReach) {
    RaiseState(GameState::Start);
    // Speed 1 at 1/60 s; reach 0.5 (squared 0.25); 1 unit to walk.
    const Entity enemy = MakeEnemy({0, 1, 0}, {0, 0, 0});
    Frame();
    EXPECT_TRUE(Entities().HasComponent<DamagedStateTag>(enemy));
    EXPECT_FALSE(Entities().IsComponentEnabled<DamagedStateTag>(enemy));
    EXPECT_FALSE(Entities().IsComponentEnabled<DyingStateTag>(enemy));
    EXPECT_EQ(PositionOf(enemy).y, 1.0f) << "not moved in its spawn frame";
    // Initialised Idle; in the same frame, playing, the Idle step sends it to Move.
    EXPECT_EQ(StateOf(enemy), 'M');
    EXPECT_EQ(Shown(enemy), EnemyAnimationState::Move);

    float expected = 1.0f;
    int frames = 0;
    // The walk covers 0.5 units at 1/60 a frame, about 30 frames; the cap of 100 ends the loop if
    // the state does not change. The frame that switches to Attack still moves a full step, so
    // expected is lowered for it too.
    while (StateOf(enemy) == 'M' && frames < 100) {
        Frame();
        ++frames;
        expected -= FrameTime;
        ASSERT_NEAR(PositionOf(enemy).y, expected, 1e-5f);
    }
    EXPECT_EQ(StateOf(enemy), 'A');
    EXPECT_EQ(Shown(enemy), EnemyAnimationState::Idle) << "standing at the wall shows Idle";
    EXPECT_LT(PositionOf(enemy).y, 0.5f);
    EXPECT_GT(PositionOf(enemy).y, 0.5f - 2 * FrameTime) << "stops at its last step";
    const float stoppedAt = PositionOf(enemy).y;
    Frame(10);
    EXPECT_EQ(PositionOf(enemy).y, stoppedAt) << "an attacking enemy is not moved";
}

TEST_F(EnemyStateTests, AnEnemySpawnedWithinReachAttacksWithoutMoving) {
    RaiseState(GameState::Start);
    // The squared distance is 0.04, below 0.25. The 10 s interval keeps an attack from firing in
    // this frame and replacing the Idle animation.
    const Entity enemy = MakeEnemy({0, 0.2f, 0}, {0, 0, 0}, {.AttackDuration = 10.0f});
    Frame();
    EXPECT_EQ(StateOf(enemy), 'A');
    EXPECT_EQ(Shown(enemy), EnemyAnimationState::Idle);
    EXPECT_EQ(PositionOf(enemy).y, 0.2f);
}

TEST_F(EnemyStateTests, AStepPastTheDestinationWalksBackAndForthUntilOneEndsWithinReach) {
    RaiseState(GameState::Start);
    // Steps of 1 unit, reach 0.1: from 2.55 the steps end at 1.55, 0.55, -0.45, 0.55 ...
    const Entity enemy =
        MakeEnemy({0, 2.55f, 0}, {0, 0, 0}, {.MoveSpeed = 60.0f, .AttackDistance = 0.01f});
    // One frame without movement, then five steps: 1.55, 0.55, -0.45, 0.55, -0.45. Even 0.45
    // squared, 0.2025, is above the squared reach of 0.01.
    Frame(6);
    EXPECT_EQ(StateOf(enemy), 'M') << "never within reach";
    EXPECT_LT(std::fabs(PositionOf(enemy).y), 0.56f) << "swings across the destination";
}

TEST_F(EnemyStateTests, PauseFreezesPositionsTagsAndShownStates) {
    RaiseState(GameState::Start);
    const Entity walker = MakeEnemy({0, 5, 0}, {0, 0, 0});
    Frame(3);
    RaiseState(GameState::Pause);
    // A raised pause takes effect in the next update, so the position is recorded after that frame
    // and not before it.
    Frame();
    const Float3 pausedAt = PositionOf(walker);
    Frame(30);
    EXPECT_EQ(PositionOf(walker), pausedAt);
    EXPECT_EQ(StateOf(walker), 'M');
    EXPECT_EQ(Shown(walker), EnemyAnimationState::Move);
    RaiseState(GameState::Start);
    Frame();
    EXPECT_LT(PositionOf(walker).y, pausedAt.y) << "resumes from the recorded state";
}

TEST_F(EnemyStateTests, AWalkerStandingOnItsDestinationIsNotMovedIntoNotANumber) {
    RaiseState(GameState::Start);
    // A reach of 0 never stops the walk, so the enemy stays in Move on its destination.
    const Entity onTarget = MakeEnemy({1, 2, 0}, {1, 2, 0}, {.AttackDistance = 0.0f});
    // The vector to the destination is zero; dividing it by its length would give 0 / 0, a NaN
    // that would stay in the position from then on.
    Frame(5);
    EXPECT_EQ(StateOf(onTarget), 'M');
    const Float3 position = PositionOf(onTarget);
    EXPECT_EQ(position, (Float3{1, 2, 0}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
