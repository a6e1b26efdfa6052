/*
 * Steps an ECS world frame by frame and checks what a wall's health does under resets, heals and
 * hits. Resets and heals are asked of SetPlayerWallHealthSystem, while damage is queued in the
 * wall's own buffer; both wait for the next Frame(). Results are read from two sides: HealthData
 * on the entity, and the health values that PlayerHealthEvent carries over the event bus into
 * _events. Since _events only grows, a test that wants to judge one update must clear it first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "Scripts/Concretes/Helpers/Events/EventBinding.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerHealthEvent.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Systems/Players/SetPlayerWallHealthSystem.h"
#include "Tests/Scripts/Ecs/EnemyWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Generals;
using Engine::Ecs::Entity;
using Helpers::Events::PlayerHealthEvent;
using Systems::Players::SetPlayerWallHealthSystem;

class WallHealthTests : public EnemyWorldFixture {
protected:
    // The handler is added before the binding is registered, so no event can reach a binding
    // without one.
    WallHealthTests() {
        _binding.Add<&WallHealthTests::OnHealth>(*this);
        Helpers::Events::EventBus<PlayerHealthEvent>::Register(_binding);
    }
    // The binding calls OnHealth on this fixture, and the bus is reached statically, outside the
    // fixture's lifetime. Without this, an event raised in a later test would call into a
    // destroyed object.
    ~WallHealthTests() override {
        Helpers::Events::EventBus<PlayerHealthEvent>::Deregister(_binding);
    }
    void OnHealth(PlayerHealthEvent healthEvent) { _events.push_back(healthEvent.CurrentHealth); }

    SetPlayerWallHealthSystem& Requests() {
        return *World().GetExistingSystem<SetPlayerWallHealthSystem>();
    }
    // A wall as baked: health 0 of 0.
    Entity MakeBakedWall() {
        const Entity wall = MakeWall(0.0f);
        Entities().AddComponent(wall, DestroyStateAllData{false});
        return wall;
    }
    // Only queues the damage; health is unchanged until the next Frame(), which is what lets a
    // test put a hit and a request in the same update.
    void Hit(Entity wall, float damage) {
        Entities().GetBuffer<TakeDamageBuffer>(wall).Add(TakeDamageBuffer{damage});
    }
    float MaxOf(Entity wall) { return Entities().GetComponent<HealthData>(wall).MaxHealth; }

    Helpers::Events::EventBinding<PlayerHealthEvent> _binding;
    std::vector<float> _events;
};

TEST_F(WallHealthTests, ResetsAndHealsApplyAtTheNextUpdateAndReportEachChangeOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Request {
        enum Kind { Set, Heal, Damage } kind;
        float value;
    };
    struct Case {
        const char* name;
        std::vector<Request> before;    // applied one frame each, starting from a fresh wall of 100
        std::vector<Request> requests;  // then made together, before one update
        float current;
        float max;
        // Empty means the update must raise no event at all, which is stricter than ignoring it.
        std::optional<float> event;  // the event of that update
    };
    using K = Request::Kind;
    // Worked values: two heals after 30 damage give 70 + 8 = 78, not 83, as the later request
    // replaces the earlier. A heal of 50 beside a reset to 1000 leaves 1000. With 40 damage queued
    // at full health, a heal of 5 has nothing to add, yet the 40 is lost too and health stays 100.
    // Damage of 130 gives 100 - 130 = -30, with no clamp at 0.
    const std::vector<Case> cases = {
        {"heal below the maximum", {{K::Damage, 10}}, {{K::Heal, 5}}, 95, 100, 95},
        {"heal one below the maximum", {{K::Damage, 10}}, {{K::Heal, 9}}, 99, 100, 99},
        {"heal to exactly the maximum", {{K::Damage, 10}}, {{K::Heal, 10}}, 100, 100, 100},
        {"heal past the maximum is clamped", {{K::Damage, 10}}, {{K::Heal, 15}}, 100, 100, 100},
        {"heal at full changes nothing", {}, {{K::Heal, 15}}, 100, 100, std::nullopt},
        {"two heals: the later one, once",
         {{K::Damage, 30}},
         {{K::Heal, 5}, {K::Heal, 8}},
         78,
         100,
         78},
        {"set and heal in one frame stay apart",
         {},
         {{K::Set, 1000}, {K::Heal, 50}},
         1000,
         1000,
         1000},
        {"heal then set in one frame",
         {{K::Damage, 30}},
         {{K::Heal, 5}, {K::Set, 200}},
         200,
         200,
         200},
        {"a reset drops damage not yet applied",
         {},
         {{K::Damage, 40}, {K::Set, 100}},
         100,
         100,
         std::nullopt},
        {"a dropped heal still drops damage",
         {},
         {{K::Damage, 40}, {K::Heal, 5}},
         100,
         100,
         std::nullopt},
        {"not a number is refused",
         {{K::Damage, 10}},
         {{K::Set, nan}, {K::Heal, nan}},
         90,
         100,
         std::nullopt},
        {"infinity is refused", {{K::Damage, 10}}, {{K::Heal, inf}}, 90, 100, std::nullopt},
        {"damage below 0 is reported as it is", {}, {{K::Damage, 130}}, -30, 100, -30},
    };
    for (const Case& c : cases) {
        const Entity wall = MakeBakedWall();
        // Brings the baked 0 of 0 up to 100 of 100, the state each row counts from.
        Requests().SetHealthData(100.0f);
        Frame();
        for (const Request& r : c.before) {
            if (r.kind == K::Damage) {
                Hit(wall, r.value);
            } else if (r.kind == K::Heal) {
                Requests().AddHealthData(r.value);
            } else {
                Requests().SetHealthData(r.value);
            }
            Frame();
        }
        // Drops the events of the setup frames, so that only the measured update is compared.
        _events.clear();
        for (const Request& r : c.requests) {
            if (r.kind == K::Damage) {
                Hit(wall, r.value);
            } else if (r.kind == K::Heal) {
                Requests().AddHealthData(r.value);
            } else {
                Requests().SetHealthData(r.value);
            }
        }
        Frame();
        // Health at or below 0 can remove the wall within the update. Its components can't be read
        // then, and the event carries the final value instead.
        const bool destroyed = !Entities().Exists(wall);
        if (!destroyed) {
            EXPECT_EQ(HealthOf(wall), c.current) << c.name;
            EXPECT_EQ(MaxOf(wall), c.max) << c.name;
        }
        // Comparing whole lists checks the number of events as well as the value, so a change
        // reported twice fails.
        EXPECT_EQ(_events, c.event ? std::vector<float>{*c.event} : std::vector<float>{}) << c.name;
        Frame();
        if (!destroyed) {
            // Leaves no wall behind, so the next row's requests meet only its own.
            Entities().DestroyEntity(wall);
        }
        Frame();  // no wall: nothing reported
    }
}

TEST_F(WallHealthTests, AFreshWallReportsItsResetAndTheWallIsDestroyedAfterItsLastReport) {
    const Entity wall = MakeBakedWall();
    Frame();
    EXPECT_TRUE(_events.empty()) << "the baked 0 is not a change";
    // The tag is there from the start but disabled, so its mere presence doesn't mean the wall is
    // being destroyed.
    EXPECT_TRUE(Entities().HasComponent<DestroyTag>(wall));
    EXPECT_FALSE(Entities().IsComponentEnabled<DestroyTag>(wall));
    Requests().SetHealthData(100.0f);
    // Three frames but one event: an unchanged value isn't reported again.
    Frame(3);
    EXPECT_EQ(_events, (std::vector<float>{100.0f}));
    // A hit that lands during a pause still reports the wall's final value before it goes.
    RaiseState(Enums::GameState::Pause);
    Hit(wall, 100.0f);
    Frame();
    EXPECT_EQ(_events, (std::vector<float>{100.0f, 0.0f}));
    EXPECT_FALSE(Entities().Exists(wall));
}

TEST_F(WallHealthTests, EachNewWallStartsItsReportsAfresh) {
    // The first battle ends with the wall at its maximum; the next battle's reset to the same
    // maximum, and its first hit, are reported all the same.
    const Entity first = MakeBakedWall();
    Requests().SetHealthData(100.0f);
    Frame();
    // Destroyed directly, without damage, so no final 0 is reported. The frame after it runs with
    // no wall, between the two battles.
    Entities().DestroyEntity(first);
    Frame();
    _events.clear();
    const Entity second = MakeBakedWall();
    Requests().SetHealthData(100.0f);
    Frame();
    Hit(second, 10.0f);
    Frame();
    // The second 100 equals the last value reported for the first wall, so a comparison kept
    // across walls would swallow it. The hit then gives 100 - 10 = 90.
    EXPECT_EQ(_events, (std::vector<float>{100.0f, 90.0f}));
}

TEST_F(WallHealthTests, ARequestMadeBeforeTheWallExistsWaitsForIt) {
    Requests().SetHealthData(250.0f);
    // Updates without a wall must not use up the request.
    Frame(3);
    const Entity wall = MakeBakedWall();
    Frame();
    EXPECT_EQ(HealthOf(wall), 250.0f);
    // The baked 0 is never reported: the waiting request is applied before the new wall's first
    // report.
    EXPECT_EQ(_events, (std::vector<float>{250.0f}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
