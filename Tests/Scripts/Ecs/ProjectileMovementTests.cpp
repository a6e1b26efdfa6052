/*
 * Checks how each kind of projectile picks its direction, steps and arrives. Movers share
 * DestinationData, but the direct kind keeps a unit direction there, while the follow and
 * one-target kinds keep a point in the world. Projectiles that fly to a point start with damage
 * off and get it turned on by arriving. Aiming reads the enemy cache, and within one frame the
 * cache is filled first, then the destination is set, then the step is taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scripts/Ecs/Components/Projectiles/ProjectileFollowTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveBumerangTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveDirectTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveForwardTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveOneTargetTag.h"
#include "Tests/Scripts/Ecs/ProjectileWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Projectiles;
using Components::Generals::DestinationData;
using Components::Generals::DestinationEnableTag;
using Components::Generals::EntityGridData;

class ProjectileMovementTests : public ProjectileWorldFixture {
protected:
    Entity AddDirect(Float3 position, Float3 target, float speed) {
        const Entity p = AddProjectile<ProjectileMoveDirectTag>(position, 1, speed);
        // The zero destination means no direction yet, so the first step works one out from
        // Target.
        Entities().AddComponent(p, DestinationData{});
        Entities().GetComponent<ProjectileData>(p).Target = target;
        return p;
    }
    Entity AddFollow(Float3 position, Float3 destination, float speed) {
        const Entity p = AddProjectile<ProjectileFollowTargetTag>(position, 1, speed);
        Entities().AddComponent(p, DestinationData{destination});
        // Damage starts off, so that a test can see arrival turn it on.
        Entities().SetComponentEnabled<ProjectileEnableDamageTag>(p, false);
        return p;
    }
    // A one-target projectile, waiting for its destination unless one is given.
    Entity AddOneTarget(Float3 position, float speed, const Float3* destination = nullptr) {
        const Entity p = AddProjectile<ProjectileMoveOneTargetTag>(position, 1, speed);
        // Without a destination a zero is stored as a placeholder, and the enabled tag set below
        // marks it as not to be used yet.
        Entities().AddComponent(p, DestinationData{destination ? *destination : Float3{}});
        Entities().AddComponent<DestinationEnableTag>(p);
        Entities().SetComponentEnabled<DestinationEnableTag>(p, destination == nullptr);
        Entities().SetComponentEnabled<ProjectileEnableDamageTag>(p, false);
        return p;
    }
};

TEST_F(ProjectileMovementTests, DirectFixesItsDirectionAtTheFirstStep) {
    const Entity p = AddDirect({0, 0, 0}, {3, 4, 0}, 5);
    // The direction (3, 4) / 5 is (0.6, 0.8), and the step is 5 * 0.1 = 0.5, which lands at (0.3,
    // 0.4).
    Frame(1, 0.1f);
    EXPECT_FLOAT_EQ(DestinationOf(p).x, 0.6f);
    EXPECT_FLOAT_EQ(DestinationOf(p).y, 0.8f);
    EXPECT_FLOAT_EQ(PositionOf(p).x, 0.3f);
    EXPECT_FLOAT_EQ(PositionOf(p).y, 0.4f);
    // Moving the target after the first step must not bend the path.
    Entities().GetComponent<ProjectileData>(p).Target = {-10, 0, 0};
    Frame(1, 0.1f);
    EXPECT_FLOAT_EQ(PositionOf(p).x, 0.6f) << "a later target changes nothing";
    EXPECT_FLOAT_EQ(PositionOf(p).y, 0.8f);

    // A stored direction of squared length 0.1 is kept; only below it is it re-aimed.
    const Entity kept = AddDirect({0, 0, 0}, {0, 5, 0}, 1);
    const float side = std::sqrt(0.1f);
    Entities().GetComponent<DestinationData>(kept).Destination = {side, 0, 0};
    // Guards the setup: the squared length has to be exactly the 0.1 limit for the strict
    // comparison to be tested.
    ASSERT_EQ(Engine::LengthSquared(DestinationOf(kept)), 0.1f);
    Frame(1, 1.0f);
    // Re-aiming at (0, 5, 0) would have turned the direction to (0, 1, 0).
    EXPECT_EQ(DestinationOf(kept), (Float3{side, 0, 0}));
}

TEST_F(ProjectileMovementTests, ForwardRisesOnYOnly) {
    const Entity p = AddProjectile<ProjectileMoveForwardTag>({1.5f, -2, 0.5f}, 1, 4);
    // The step is 4 * 0.25 = 1, added to y alone, with x and z left as they were.
    Frame(1, 0.25f);
    EXPECT_EQ(PositionOf(p), (Float3{1.5f, -1, 0.5f}));
}

// Arrival: the squared distance left after the step, strictly below 0.25 (follow-target) or
// 0.5 (one-target), turns damage on in that frame.
TEST_F(ProjectileMovementTests, ArrivalThresholdsAreStrict) {
    struct Case {
        std::string name;
        bool follow;
        Float3 start;
        Float3 destination;
        float speed;  // over a 0.125 s frame
        bool damageOn;
    };
    // Exactly 0.5, so the first case steps 8 * 0.125 = 1 towards y = 1.5 and is left with a
    // squared distance of exactly 0.25.
    const float half = std::sqrt(0.25f);
    // Distance is measured after the step and on either side of the destination. In the third case
    // a step of 0.5 passes y = 0.3 and ends 0.2 beyond it, squared 0.04, which is an arrival. The
    // one-target cases have speed 0, so their start distances of 0.5 and 0.41 are what gets
    // compared.
    const Case cases[] = {
        {"follow ends exactly 0.25 away", true, {0, 0, 0}, {0, 1 + half, 0}, 8, false},
        {"follow ends 0.16 away", true, {0, 0, 0}, {0, 1.4f, 0}, 8, true},
        {"follow passes 0.2 beyond", true, {0, 0, 0}, {0, 0.3f, 0}, 4, true},
        {"one-target exactly 0.5 away", false, {0, 0, 0}, {0.5f, 0.5f, 0}, 0, false},
        {"one-target 0.41 away", false, {0, 0, 0}, {0.5f, 0.4f, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entity p = c.follow ? AddFollow(c.start, c.destination, c.speed)
                                  : AddOneTarget(c.start, c.speed, &c.destination);
        Frame(1, 0.125f);
        EXPECT_EQ(DamageOn(p), c.damageOn);
        Entities().DestroyEntity(p);
    }
    // The step is not clamped: one that passes its destination turns back at the next.
    const Entity p = AddFollow({0, 0, 0}, {0, 0.3f, 0}, 4);
    Frame(1, 0.125f);
    EXPECT_FLOAT_EQ(PositionOf(p).y, 0.5f);
    Frame(1, 0.125f);
    // From 0.5 the destination at 0.3 lies behind, so the next step of 0.5 leads back to 0.
    EXPECT_FLOAT_EQ(PositionOf(p).y, 0.0f);
    EXPECT_TRUE(DamageOn(p)) << "nothing turns damage off again";
}

// Start and destination coincide, so there is no vector to normalise. Dividing by its zero length
// would give NaN, which would then spread into the position.
TEST_F(ProjectileMovementTests, AStepWithNoDirectionStaysFinite) {
    const Float3 at{1, 2, 0};
    const Entity follow = AddFollow(at, at, 5);
    const Entity oneTarget = AddOneTarget(at, 5, &at);
    const Entity direct = AddDirect(at, at, 5);
    Frame(3);
    for (Entity p : {follow, oneTarget, direct}) {
        EXPECT_EQ(PositionOf(p), at);
        const Float3 d = DestinationOf(p);
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z));
    }
    EXPECT_TRUE(DamageOn(follow)) << "standing on its destination counts as arrived";
    EXPECT_TRUE(DamageOn(oneTarget));
}

TEST_F(ProjectileMovementTests, AWaitingOneTargetHoldsStillUntilAnEnemyIsCached) {
    const Float3 start{2, -3, 0};
    const Entity p = AddOneTarget(start, 4);
    Frame(10);
    EXPECT_EQ(PositionOf(p), start) << "no enemy: it does not fly to the world's origin";
    // With the tag alone, and no transform or grid data, it counts as an enemy but does not enter
    // the cache.
    const Entity uncached = Entities().CreateEntity();  // an enemy not yet in the cache
    Entities().AddComponent<Components::Enemies::EnemyTag>(uncached);
    Frame(10);
    EXPECT_EQ(PositionOf(p), start) << "an empty cache: it keeps waiting, in place";
    EXPECT_TRUE(Entities().IsComponentEnabled<DestinationEnableTag>(p));

    const Entity enemy = AddEnemy({2, 3, 0});
    // A single frame has to cache the enemy, set the destination, end the wait and take the first
    // step.
    Frame();
    EXPECT_EQ(DestinationOf(p), (Float3{2, 3, 0}));
    EXPECT_FALSE(Entities().IsComponentEnabled<DestinationEnableTag>(p));
    EXPECT_FLOAT_EQ(PositionOf(p).x, 2.0f);
    EXPECT_GT(PositionOf(p).y, start.y) << "set and flown in the same frame";

    // A one-target projectile aims once, so moving the enemy afterwards leaves the destination
    // where it was.
    Entities().GetComponent<Engine::Ecs::LocalTransform>(enemy).Position = {-2, 3, 0};
    Frame();
    EXPECT_EQ(DestinationOf(p), (Float3{2, 3, 0})) << "the point where the enemy stood";
}

TEST_F(ProjectileMovementTests, FollowTargetChasesTheNearestCachedEnemyEveryFrame) {
    const Entity near = AddEnemy({1, 2, 0});
    AddEnemy({-1, 4, 0});
    // Both (1, 2) and (1, -2) are at squared distance 5 from the origin, and the tie goes to the
    // enemy cached first. The enemy at (-1, 4) is at 17.
    AddEnemy({1, -2, 0});  // as near as the first, but later in the cache
    const Entity p = AddFollow({0, 0, 0}, {}, 1);
    Frame();
    EXPECT_EQ(DestinationOf(p), (Float3{1, 2, 0}));
    Entities().DestroyEntity(near);
    Frame();
    EXPECT_EQ(DestinationOf(p), (Float3{1, -2, 0})) << "its enemy died: the nearest remaining";
}

TEST_F(ProjectileMovementTests, FollowTargetIsSpentWhenEnemiesExistButNoneIsCached) {
    const Entity p = AddFollow({0, 0, 0}, {0, 5, 0}, 1);
    Frame();
    EXPECT_FALSE(IsGone(p)) << "no enemy at all: it flies on to its last destination";
    // An enemy that exists but is not cached ends a follow projectile, whereas a waiting
    // one-target projectile stays in place in the same situation.
    const Entity uncached = Entities().CreateEntity();
    Entities().AddComponent<Components::Enemies::EnemyTag>(uncached);
    Frame();
    EXPECT_TRUE(IsGone(p));
}

TEST_F(ProjectileMovementTests, PausedProjectilesNeitherMoveNorAimButKeepTheirCell) {
    // A cached enemy gives the follow and one-target projectiles something to aim at, so unchanged
    // destinations are due to the pause.
    AddEnemy({0, 3, 0});
    const Entity direct = AddDirect({0, 0, 0}, {0, 5, 0}, 2);
    const Entity forward = AddProjectile<ProjectileMoveForwardTag>({1, 0, 0}, 1, 2);
    const Entity follow = AddFollow({2, 0, 0}, {}, 2);
    const Entity oneTarget = AddOneTarget({3, 0, 0}, 2);
    const Entity boomerang = AddProjectile<ProjectileMoveBumerangTag>({-1.2f, 0.7f, 0}, 1, 2);
    for (Entity p : {direct, forward, follow, oneTarget, boomerang}) {
        Pause(p);
    }
    Frame(5);
    EXPECT_EQ(PositionOf(direct), (Float3{0, 0, 0}));
    EXPECT_EQ(PositionOf(forward), (Float3{1, 0, 0}));
    EXPECT_EQ(PositionOf(follow), (Float3{2, 0, 0}));
    // Still the zero it was created with, although the enemy at (0, 3, 0) is in the cache.
    EXPECT_EQ(DestinationOf(follow), (Float3{}));
    EXPECT_EQ(PositionOf(oneTarget), (Float3{3, 0, 0}));
    EXPECT_TRUE(Entities().IsComponentEnabled<DestinationEnableTag>(oneTarget));
    EXPECT_EQ(PositionOf(boomerang), (Float3{-1.2f, 0.7f, 0}));
    // The cell is written despite the pause: -1.2 rounds to column -1 and 0.7 to row 1.
    EXPECT_EQ(Entities().GetComponent<EntityGridData>(boomerang).Index, (Engine::Int2{-1, 1}));
}

TEST_F(ProjectileMovementTests, CellIndexIsTheNearestGridPointWithHalvesRoundingUp) {
    // Replaces the fixture's grid. With start (-2, -4) and size 0.5, position (-1.75, -3.6) is 0.5
    // and 0.8 cells from the start, and both round up to 1.
    SetGrid({-2, -4, 0}, 0.5f);
    struct Case {
        Float3 position;
        Engine::Int2 index;
    };
    const Case cases[] = {
        {{-1.75f, -3.6f, 0}, {1, 1}},
        {{-2.3f, -4, 0}, {-1, 0}},
        {{-2.25f, -4, 0}, {0, 0}},
        {{-2, -4, 9}, {0, 0}},
    };
    std::vector<Entity> projectiles;
    for (const Case& c : cases) {
        projectiles.push_back(AddProjectile<ProjectileMoveBumerangTag>(c.position));
    }
    // One frame indexes the whole batch, and each projectile is then matched with its case by
    // position in the vector.
    Frame();
    for (std::size_t i = 0; i < projectiles.size(); ++i) {
        EXPECT_EQ(Entities().GetComponent<EntityGridData>(projectiles[i]).Index, cases[i].index)
            << "case " << i;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
