/*
 * Follows damage through whole frames of the game's schedule: hits wait in a buffer, are taken off
 * the health, and an entity at or below zero is marked through its DestroyTag and destroyed in the
 * same frame. DestroyStateAllData is a second way to be marked, without any damage. The tests also
 * cover what remains when an entity carries clean-up components, and what happens when it has no
 * tag to mark.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyCleanupData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileCleanupTag.h"
#include "Tests/Scripts/Ecs/BattleWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Generals;
using Engine::Ecs::Entity;

class DamageTests : public BattleWorldFixture {
protected:
    Entity MakeTarget(float health, const std::vector<float>& hits) {
        const Entity entity = Entities().CreateEntity();
        Entities().AddComponent(entity, Engine::Ecs::LocalTransform{});
        Entities().AddComponent(entity, HealthData{health, 100.0f});
        auto buffer = Entities().AddBuffer<TakeDamageBuffer>(entity);
        for (float hit : hits) {
            buffer.Add(TakeDamageBuffer{hit});
        }
        // The tag is added and then disabled, because marking means enabling a tag that is already
        // there. Left enabled, it would mark the target from the start.
        Entities().AddComponent<DestroyTag>(entity);
        Entities().SetComponentEnabled<DestroyTag>(entity, false);
        return entity;
    }
};

TEST_F(DamageTests, HitsAreSubtractedInOrderAndZeroOrBelowIsDestroyedInTheSameFrame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float health;
        std::vector<float> hits;
        bool paused;
        float expectedHealth;  // checked only for survivors
        bool destroyed;
    };
    // Written with the same steps as the buffer, since float rounding can make 10 - 0.6 differ in
    // the last bit and the check below is exact.
    const float sequential = ((10.0f - 0.1f) - 0.2f) - 0.3f;
    // Zero health without hits survives, so death is decided when a hit is applied. At -5 a hit of
    // 1 gives -6 and marks again, and a NaN health survives because NaN <= 0 is false.
    const std::vector<Case> cases = {
        {"two hits summing to the health", 10, {4, 6}, false, 0, true},
        {"overkill", 10, {25}, false, 0, true},
        {"fresh entity at zero, no hits", 0, {}, false, 0, false},
        {"survivor", 10, {3}, false, 7, false},
        {"subtracted one by one in buffer order", 10, {0.1f, 0.2f, 0.3f}, false, sequential, false},
        {"already below zero, marked again", -5, {1}, false, 0, true},
        {"paused entity still dies", 10, {12}, true, 0, true},
        {"a health that is not a number is not marked", 10, {nan}, false, nan, false},
    };
    for (const Case& c : cases) {
        const Entity entity = MakeTarget(c.health, c.hits);
        // Paused means that the pause tag is enabled and the play tag disabled; added tags start
        // enabled, so just one needs switching.
        if (c.paused) {
            Entities().AddComponent<PlayStateTag>(entity);
            Entities().AddComponent<PauseStateTag>(entity);
            Entities().SetComponentEnabled<PlayStateTag>(entity, false);
        }
        Frame();
        ASSERT_EQ(!Entities().Exists(entity), c.destroyed) << c.name;
        if (!c.destroyed) {
            const float health = Entities().GetComponent<HealthData>(entity).CurrentHealth;
            // NaN is not equal to itself, so the exact comparison below could not pass for that
            // row.
            if (std::isnan(c.expectedHealth)) {
                EXPECT_TRUE(std::isnan(health)) << c.name;
            } else {
                EXPECT_EQ(health, c.expectedHealth) << c.name;
            }
            // Used hits must be gone, or the next frame would subtract them again.
            EXPECT_EQ(Entities().GetBuffer<TakeDamageBuffer>(entity).Length(), 0u) << c.name;
            // Removes the survivor so that the next row runs in a world without it.
            Entities().DestroyEntity(entity);
        }
    }
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0);
}

TEST_F(DamageTests, MarkedTwiceIsDestroyedOnce) {
    // The hit brings the health to 5 - 5 = 0, which marks the entity once; DestroyStateAllData
    // marks it a second time in the same frame.
    const Entity entity = MakeTarget(5, {5});
    Entities().AddComponent(entity, DestroyStateAllData{true});
    Frame();
    EXPECT_FALSE(Entities().Exists(entity));
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 0)
        << ::testing::PrintToString(Logs().Messages());
}

TEST_F(DamageTests, ADestroyedEntityWithCleanupComponentsIsLeftAsAHusk) {
    const Entity enemy = MakeTarget(1, {1});
    Entities().AddComponent(enemy, Components::Enemies::EnemyCleanupData{true});
    Entities().AddComponent(enemy, Components::Enemies::EnemyVisualReference{});
    // This target takes no hits and is marked through DestroyStateAllData alone, while the enemy
    // dies from 1 - 1 = 0.
    const Entity projectile = MakeTarget(1, {});
    Entities().AddComponent<Components::Projectiles::ProjectileCleanupTag>(projectile);
    Entities().AddComponent(projectile, DestroyStateAllData{true});
    Frame();
    // Destruction strips the ordinary components, but the clean-up ones keep the entity as a husk
    // with their values intact, so a later clean-up can still read them.
    ASSERT_TRUE(Entities().IsHusk(enemy));
    EXPECT_FALSE(Entities().HasComponent<Engine::Ecs::LocalTransform>(enemy));
    EXPECT_FALSE(Entities().HasComponent<HealthData>(enemy));
    EXPECT_FALSE(Entities().HasComponent<TakeDamageBuffer>(enemy));
    EXPECT_FALSE(Entities().HasComponent<DestroyTag>(enemy));
    EXPECT_FALSE(Entities().HasComponent<DestroyStateAllData>(enemy));
    EXPECT_TRUE(
        Entities().GetComponent<Components::Enemies::EnemyCleanupData>(enemy).DestroyImmediately);
    // The projectile's clean-up, after the destruction in the same frame, let its husk go.
    EXPECT_FALSE(Entities().Exists(projectile));
    Frame();
    EXPECT_TRUE(Entities().IsHusk(enemy)) << "no damage system sees a husk again";
}

TEST_F(DamageTests, MarkingAnEntityWithoutADestroyTagIsLoggedNotFatal) {
    // Has no DestroyTag, so there is nothing to enable: the request is skipped with a log line and
    // the entity lives on.
    const Entity entity = Entities().CreateEntity();
    Entities().AddComponent(entity, DestroyStateAllData{true});
    Frame();
    EXPECT_TRUE(Entities().Exists(entity));
    EXPECT_TRUE(Logs().Contains("SetComponentEnabled<DestroyTag> skipped"));
}

}  // namespace
}  // namespace Quillbarrow::Tests
