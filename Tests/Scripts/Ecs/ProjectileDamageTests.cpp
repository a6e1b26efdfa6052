/*
 * Checks how continuous, one-shot and explosive projectiles hurt enemies, when they are spent, and
 * which effect requests they leave behind. Each test places enemies and motionless projectiles,
 * runs frames, and then reads health, existence and the request list. Requests pile up across
 * frames, so tests that loop over cases and count them clear the list. Such loops also destroy
 * their entities and run one more frame, which rebuilds the enemy cache without them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scripts/Ecs/Components/Projectiles/ProjectileContinueTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveBumerangTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileOneShotTag.h"
#include "Tests/Scripts/Ecs/ProjectileWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Projectiles;

class ProjectileDamageTests : public ProjectileWorldFixture {
protected:
    // Projectiles stand still (no mover takes them), so each case is one position.
    Entity AddContinuous(Float3 at, float damage) {
        return AddProjectile<ProjectileMoveBumerangTag, ProjectileContinueTag>(at, damage);
    }
    Entity AddOneShot(Float3 at, float damage) {
        return AddProjectile<ProjectileMoveBumerangTag, ProjectileOneShotTag>(at, damage);
    }
    Entity AddExplosive(Float3 at, float damage, bool oneTargetMove) {
        const Entity p =
            AddProjectile<ProjectileMoveBumerangTag, ProjectileExplosiveTag>(at, damage);
        // The flag tells apart a projectile that flies at one target from a free-flying one; the
        // two differ when cached enemies exist but none is near.
        Entities().AddComponent(p, ProjectileExplosiveData{oneTargetMove});
        // A set name lets a test check that the effect request carries it.
        Entities().GetComponent<ProjectileData>(p).ProjectileName =
            Enums::ProjectileName::OnlyOneTargetAndExplosiveProjectile;
        return p;
    }
};

// The contact distance of one-shot hits and explosive triggers, squared; and the blast's.
constexpr float ContactSquared = 0.3f;
constexpr float BlastSquared = 2.5f;

// A continuous projectile hurts enemies less than 1.5 away on x and less than 0.2 away on y, if
// they are also in the three by three cells around its own. The last case is 1.45 away on x,
// inside the band, but x = -1.70 rounds to column -2, which is not searched.
TEST_F(ProjectileDamageTests, ContinuousBandIsStrictIgnoresZAndStaysInTheNineCells) {
    struct Case {
        std::string name;
        Float3 enemy;  // the projectile stands at (-0.25, 0, 0), in cell (0, 0)
        bool hit;
    };
    const Case cases[] = {
        {"inside", {1.0f, 0.1f, 0}, true},
        {"x exactly 1.5 off", {1.25f, 0, 0}, false},
        {"y exactly 0.2 off", {-0.25f, 0.2f, 0}, false},
        {"y just inside", {-0.25f, -0.19f, 0}, true},
        {"far in z", {0, 0, 40}, true},
        {"in the band, outside the nine cells", {-1.70f, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, requests from the previous case would be counted again.
        EffectRequests().clear();
        const Entity enemy = AddEnemy(c.enemy);
        const Entity p = AddContinuous({-0.25f, 0, 0}, 2);
        Frame();
        EXPECT_EQ(HealthOf(enemy), c.hit ? 98.0f : 100.0f);
        EXPECT_EQ(EffectRequests().size(), c.hit ? 1u : 0u);
        Entities().DestroyEntity(p);
        Entities().DestroyEntity(enemy);
        Frame();
    }
}

TEST_F(ProjectileDamageTests, ContinuousDamageIsARateTheFrameRateDoesNotChange) {
    // One simulated second over one enemy, at 60 and at 30 frames a second.
    float dealt[2] = {};
    const int frameRates[2] = {60, 30};
    for (int i = 0; i < 2; ++i) {
        // 1000 health leaves room for the 120 damage dealt, which the usual 100 would not.
        const Entity enemy = AddEnemy({0, 0, 0}, 1000);
        const Entity p = AddContinuous({0, 0, 0}, 2);
        const float before = HealthOf(enemy);
        // Damage scales with frame time: 60 frames at 2 each and 30 frames at 4 each both come to
        // 120. The second sum may carry rounding from the scaling, hence the tolerance below.
        Frame(frameRates[i], 1.0f / static_cast<float>(frameRates[i]));
        dealt[i] = before - HealthOf(enemy);
        Entities().DestroyEntity(p);
        Entities().DestroyEntity(enemy);
        Frame();
    }
    EXPECT_EQ(dealt[0], 120.0f) << "60 fps deals the written 2 a frame exactly";
    EXPECT_NEAR(dealt[1], dealt[0], 0.01f);
}

TEST_F(ProjectileDamageTests, HitsAddUpPerFrameAndPerProjectile) {
    const Entity enemy = AddEnemy({0, 0, 0});
    AddContinuous({0.5f, 0, 0}, 2);
    AddContinuous({-0.5f, 0, 0}, 2);
    const float before = HealthOf(enemy);
    Frame(3);
    // Two projectiles times three frames times 2 damage is 12, with one effect request per hit, so
    // 6 requests.
    EXPECT_EQ(before - HealthOf(enemy), 12.0f);
    EXPECT_EQ(EffectRequests().size(), 6u);
    for (const ProjectileDamageDataBuffer& request : EffectRequests()) {
        EXPECT_EQ(request.Position, (Float3{0, 0, 0})) << "at the enemy";
    }
}

TEST_F(ProjectileDamageTests, OneShotHitsTheFirstEnemyInContactAndIsSpent) {
    const float contact = std::sqrt(ContactSquared);
    // Guards the setup: the square root must square back to exactly 0.3, or the edge enemy would
    // not test the strict comparison.
    ASSERT_EQ(contact * contact, ContactSquared);
    const Entity edge = AddEnemy({contact, 0, 0});    // exactly the contact distance: no contact
    // On x and y alone the squared distance is 0.09, but z adds 0.25 and the sum of 0.34 is over
    // 0.3.
    const Entity deep = AddEnemy({0.3f, 0, 0.5f});    // in contact on x and y only: z counts
    // Both this enemy and the next are at squared distance 0.25 + 0.04 = 0.29, so distance cannot
    // decide between them. The walk over the cells does, and it reaches (0, 0) before (1, 0).
    const Entity first = AddEnemy({-0.5f, 0.2f, 0});  // cell (0, 0)
    const Entity second = AddEnemy({0.5f, 0.2f, 0});  // cell (1, 0), later in the walk
    const Entity p = AddOneShot({0, 0, 0}, 30);
    Frame();
    EXPECT_TRUE(IsGone(p));
    EXPECT_EQ(HealthOf(first), 70.0f);
    EXPECT_EQ(HealthOf(second), 100.0f);
    EXPECT_EQ(HealthOf(edge), 100.0f);
    EXPECT_EQ(HealthOf(deep), 100.0f);
    ASSERT_EQ(EffectRequests().size(), 1u);
    EXPECT_EQ(EffectRequests()[0].Position, (Float3{-0.5f, 0.2f, 0})) << "at the enemy hit";
}

TEST_F(ProjectileDamageTests, ExplosionHitsEveryEnemyInTheBlastOnceWhateverTheWalkOrder) {
    // Exactly the blast distance away, within the nine cells.
    const Float3 edgePoint{0.75f, 1.39194107f, 0};
    // Guards the setup again: 0.5625 + 1.9375 must come to exactly 2.5 in float, so that the edge
    // enemy tests a strict limit.
    ASSERT_EQ(Engine::DistanceSquared(edgePoint, {}), BlastSquared);
    // The trigger lies in cell (1, 0); the walk meets cell (-1, 0) before it.
    const Entity trigger = AddEnemy({0.5f, 0, 0});
    // At squared distance 1.44 it is too far to trigger the explosion but inside the blast. Damage
    // therefore cannot be limited to the trigger and the enemies walked after it.
    const Entity before = AddEnemy({-1.2f, 0, 0});
    // Squared distance 0.37: no contact, but inside the blast.
    const Entity sameCell = AddEnemy({0.6f, 0.1f, 0});
    const Entity edge = AddEnemy(edgePoint);
    const Entity outside = AddEnemy({-1.0f, -1.3f, 0});  // 2.69 away
    const Entity p = AddExplosive({0, 0, 0}, 25, false);
    Frame();
    EXPECT_TRUE(IsGone(p));
    // 75 means one hit of 25; an enemy counted twice would stand at 50.
    EXPECT_EQ(HealthOf(trigger), 75.0f);
    EXPECT_EQ(HealthOf(before), 75.0f) << "met before the trigger, still in the blast";
    EXPECT_EQ(HealthOf(sameCell), 75.0f);
    EXPECT_EQ(HealthOf(edge), 100.0f);
    EXPECT_EQ(HealthOf(outside), 100.0f);
}

TEST_F(ProjectileDamageTests, AFreeFlyingExplosiveAsksForOneEffectWhenItExplodesOnly) {
    AddEnemy({3, 3, 0});  // cached, far from the projectile
    const Entity p = AddExplosive({0, 0, 0}, 25, false);
    Frame(10);
    EXPECT_FALSE(IsGone(p));
    EXPECT_TRUE(EffectRequests().empty()) << "no effect or sound in flight";
    // Now 0.1 below the enemy, a squared distance of 0.01 and well within contact.
    Entities().GetComponent<Engine::Ecs::LocalTransform>(p).Position = {3, 2.9f, 0};
    // Two frames run, yet just one request is expected, because the projectile is gone once it has
    // exploded.
    Frame(2);
    EXPECT_TRUE(IsGone(p));
    ASSERT_EQ(EffectRequests().size(), 1u);
    EXPECT_EQ(EffectRequests()[0].Position, (Float3{3, 2.9f, 0})) << "at the projectile";
    EXPECT_EQ(EffectRequests()[0].ProjectileName,
              Enums::ProjectileName::OnlyOneTargetAndExplosiveProjectile);
}

TEST_F(ProjectileDamageTests, AnExplosiveWithNothingToHitIsStillSpentWithItsEffect) {
    struct Case {
        std::string name;
        bool oneTargetMove;
        bool enemyFarAway;  // false: no enemy cached at all
    };
    // A free-flying explosive is spent only when the cache is empty; with an enemy cached
    // elsewhere it flies on, as the test above shows. A one-target explosive is spent in both
    // situations.
    const Case cases[] = {
        {"no enemy, free-flying", false, false},
        {"no enemy, one-target", true, false},
        {"one-target, none in the nine cells", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entity far = c.enemyFarAway ? AddEnemy({4, 4, 0}) : Entity{};
        const Entity p = AddExplosive({0, 0, 0}, 25, c.oneTargetMove);
        Frame();
        EXPECT_TRUE(IsGone(p));
        // An ASSERT, because the next line reads element 0.
        ASSERT_EQ(EffectRequests().size(), 1u);
        EXPECT_EQ(EffectRequests()[0].Position, (Float3{0, 0, 0}));
        if (c.enemyFarAway) {
            EXPECT_EQ(HealthOf(far), 100.0f);
            Entities().DestroyEntity(far);
        }
        EffectRequests().clear();
        Frame();
    }
}

TEST_F(ProjectileDamageTests, PausedProjectilesDealNoDamage) {
    struct Case {
        std::string name;
        int kind;  // 0 continuous, 1 one-shot, 2 explosive
    };
    for (const Case& c : {Case{"continuous", 0}, Case{"one-shot", 1}, Case{"explosive", 2}}) {
        SCOPED_TRACE(c.name);
        const Entity enemy = AddEnemy({0, 0, 0});
        const Entity p = c.kind == 0   ? AddContinuous({0.1f, 0, 0}, 5)
                         : c.kind == 1 ? AddOneShot({0.1f, 0, 0}, 5)
                                       : AddExplosive({0.1f, 0, 0}, 5, true);
        Pause(p);
        Frame(5);
        EXPECT_EQ(HealthOf(enemy), 100.0f) << "behind the settings panel, nothing is hurt";
        EXPECT_FALSE(IsGone(p));
        EXPECT_TRUE(EffectRequests().empty());
        Entities().DestroyEntity(p);
        Entities().DestroyEntity(enemy);
        Frame();
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
