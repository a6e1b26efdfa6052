/*
 * Drives the spawner from request to finished projectile. Some tests write requests straight into
 * the spawner's buffer to check which tags the flags lead to and how pausing holds requests back.
 * Another raises attack events, so that the request system fills the buffer and the spawner
 * empties it within one frame. The last follows a projectile to the end of its lifetime. A spawner
 * takes no requests until a Start state has been raised and a frame has run, so the tests begin
 * with that step or check what happens without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/PlayerTriggerAttackEvent.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileCleanupTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileContinueTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileEnemyTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileExplosiveTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileFollowTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveBumerangTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveDirectTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveForwardTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileMoveOneTargetTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileOneShotTag.h"
#include "Tests/Scripts/Ecs/ProjectileWorldFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Components::Projectiles;
using Components::Generals::DestinationData;
using Components::Generals::DestinationEnableTag;
using Components::Generals::DestroyTag;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerTriggerAttackEvent;

class ProjectileSpawnTests : public ProjectileWorldFixture {
protected:
    // The base constructor has already built the world and the grid, so the spawner can be created
    // in the initialiser.
    ProjectileSpawnTests() : _spawner(AddSpawner()) {}

    Engine::Ecs::DynamicBuffer<ProjectileSpawnDataBuffer> Requests() {
        return Entities().GetBuffer<ProjectileSpawnDataBuffer>(_spawner);
    }
    std::vector<Entity> Projectiles() {
        return Engine::Ecs::EntityQuery(Entities(),
                                        Engine::Ecs::QueryDesc().WithAll<ProjectileTag>())
            .ToEntityArray();
    }
    // The one projectile the last frame made.
    Entity Newest(const std::vector<Entity>& before) {
        // Compares the projectiles alive now with the earlier list, because those of previous
        // steps may still be in the world. The size check is an EXPECT since a fatal ASSERT can't
        // be used in a function that returns a value. When nothing was made the result is a
        // default Entity.
        std::vector<Entity> made;
        for (Entity p : Projectiles()) {
            if (std::find(before.begin(), before.end(), p) == before.end()) {
                made.push_back(p);
            }
        }
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? Entity{} : made[0];
    }

    Entity _spawner;
};

// Which movement and attack tags a request's flags give, the first true flag of each winning.
struct ModeCase {
    std::string name;
    ProjectileSpawnDataBuffer flags;
    std::string movement;  // the one movement tag, or "none"
    std::string attack;    // the one attack tag, or "none"
    // In the table below this is false for follow and one-target movement and true for the rest,
    // including a request with no flags.
    bool damageOn;
    bool onlyOneTargetMove;  // explosive only
};

// Takes pointers to members, so a case can list the flags it sets and leave the others at their
// defaults. The owner is set to the player here, which is why the cases expect the player tag and
// no enemy tag.
ProjectileSpawnDataBuffer Flags(std::initializer_list<bool ProjectileSpawnDataBuffer::*> set) {
    ProjectileSpawnDataBuffer request;
    request.IsOwnerPlayer = true;
    for (bool ProjectileSpawnDataBuffer::*flag : set) {
        request.*flag = true;
    }
    return request;
}

TEST_F(ProjectileSpawnTests, FlagsChooseOneMovementAndOneAttackFirstTrueFlagWinning) {
    using R = ProjectileSpawnDataBuffer;
    // Movement is tried in the order follow, direct, boomerang, forward, one-target, and attack in
    // the order one-shot, explosive, continue. Most rows set two rival flags to show which wins.
    // In the row with follow, one-target and explosive, one-target loses as a movement but still
    // sets the blast's IsOnlyOneTargetMove.
    const ModeCase cases[] = {
        {"follow beats direct", Flags({&R::IsFollowTarget, &R::IsMoveDirect, &R::IsOneShot}),
         "follow", "oneshot", false, false},
        {"direct", Flags({&R::IsMoveDirect, &R::IsMoveForward, &R::IsOneShot}), "direct", "oneshot",
         true, false},
        {"boomerang beats forward", Flags({&R::IsMoveBumerang, &R::IsMoveForward}), "boomerang",
         "none", true, false},
        {"forward beats one-target",
         Flags({&R::IsMoveForward, &R::IsOnlyOneTarget, &R::IsContinueToAttack}), "forward",
         "continue", true, false},
        {"one-target explosive", Flags({&R::IsOnlyOneTarget, &R::IsExplosive}), "onetarget",
         "explosive", false, true},
        {"follow explosive keeps one-target blast",
         Flags({&R::IsFollowTarget, &R::IsOnlyOneTarget, &R::IsExplosive}), "follow", "explosive",
         false, true},
        {"one-shot beats explosive and continue",
         Flags({&R::IsMoveDirect, &R::IsOneShot, &R::IsExplosive, &R::IsContinueToAttack}),
         "direct", "oneshot", true, false},
        {"explosive beats continue",
         Flags({&R::IsMoveForward, &R::IsExplosive, &R::IsContinueToAttack}), "forward",
         "explosive", true, false},
        {"no flags at all", Flags({}), "none", "none", true, false},
    };
    // Without a grid no explosive goes off, so each stays to be looked at.
    Entities().DestroyEntity(_grid);
    RaiseState(Enums::GameState::Start);
    Frame();  // the spawner plays
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectileSpawnDataBuffer request = c.flags;
        // The projectile is expected at exactly this point after its first frame, although its
        // speed is 3, so it must not move in the frame that creates it.
        request.SpawnPosition = {1, -2, 0};
        request.Damage = 7;
        request.MoveSpeed = 3;
        request.Target = {0, 5, 0};
        request.ProjectileName = Enums::ProjectileName::ContinueHitForwardProjectile;
        Requests().Add(request);
        // Taken before the frame, since projectiles of earlier cases are still in the world and
        // Newest() has to tell them apart.
        const std::vector<Entity> before = Projectiles();
        Frame();
        ASSERT_EQ(Requests().Length(), 0u);
        const Entity p = Newest(before);
        auto& e = Entities();
        // The conditional stops at the first tag it finds, so it names one movement even if the
        // projectile carries several.
        const char* movement = e.HasComponent<ProjectileFollowTargetTag>(p)    ? "follow"
                               : e.HasComponent<ProjectileMoveDirectTag>(p)    ? "direct"
                               : e.HasComponent<ProjectileMoveBumerangTag>(p)  ? "boomerang"
                               : e.HasComponent<ProjectileMoveForwardTag>(p)   ? "forward"
                               : e.HasComponent<ProjectileMoveOneTargetTag>(p) ? "onetarget"
                                                                               : "none";
        // Adding the bools counts the tags. A projectile with both follow and direct would read as
        // "follow" above but give 2 here and fail.
        const int movementTags = e.HasComponent<ProjectileFollowTargetTag>(p) +
                                 e.HasComponent<ProjectileMoveDirectTag>(p) +
                                 e.HasComponent<ProjectileMoveBumerangTag>(p) +
                                 e.HasComponent<ProjectileMoveForwardTag>(p) +
                                 e.HasComponent<ProjectileMoveOneTargetTag>(p);
        const char* attack = e.HasComponent<ProjectileOneShotTag>(p)     ? "oneshot"
                             : e.HasComponent<ProjectileExplosiveTag>(p) ? "explosive"
                             : e.HasComponent<ProjectileContinueTag>(p)  ? "continue"
                                                                         : "none";
        const int attackTags = e.HasComponent<ProjectileOneShotTag>(p) +
                               e.HasComponent<ProjectileExplosiveTag>(p) +
                               e.HasComponent<ProjectileContinueTag>(p);
        EXPECT_EQ(movement, c.movement);
        EXPECT_LE(movementTags, 1);
        EXPECT_EQ(attack, c.attack);
        EXPECT_LE(attackTags, 1);
        // Looks at whether the damage tag is enabled, not just whether it is there.
        EXPECT_EQ(DamageOn(p), c.damageOn);
        // The explosive data is read only in the explosive cases, because GetComponent needs the
        // component to be on the entity.
        if (c.attack == "explosive") {
            EXPECT_EQ(e.GetComponent<ProjectileExplosiveData>(p).IsOnlyOneTargetMove,
                      c.onlyOneTargetMove);
        }
        // Follow, direct and one-target movement carry a destination, while boomerang, forward and
        // no movement do not. Of the three that do, only one-target also gets
        // DestinationEnableTag.
        const bool aims =
            c.movement == "follow" || c.movement == "direct" || c.movement == "onetarget";
        EXPECT_EQ(e.HasComponent<DestinationData>(p), aims);
        EXPECT_EQ(e.HasComponent<DestinationEnableTag>(p), c.movement == "onetarget");
        // What every projectile gets.
        EXPECT_EQ(PositionOf(p), (Float3{1, -2, 0}));
        const ProjectileData& data = e.GetComponent<ProjectileData>(p);
        EXPECT_EQ(data.Damage, 7.0f);
        EXPECT_EQ(data.MoveSpeed, 3.0f);
        EXPECT_EQ(data.Target, (Float3{0, 5, 0}));
        EXPECT_EQ(data.ProjectileName, Enums::ProjectileName::ContinueHitForwardProjectile);
        EXPECT_TRUE(e.HasComponent<DestroyTag>(p));
        // The tag is there from the start but switched off, so the projectile can be marked for
        // destruction later by enabling it.
        EXPECT_FALSE(e.IsComponentEnabled<DestroyTag>(p));
        EXPECT_TRUE(e.HasComponent<ProjectileCleanupTag>(p));
        EXPECT_TRUE(e.HasComponent<ProjectilePlayerTag>(p));
        EXPECT_FALSE(e.HasComponent<ProjectileEnemyTag>(p));
    }
}

TEST_F(ProjectileSpawnTests, APausedSpawnerKeepsItsRequestsForTheFirstFrameOfPlay) {
    Frame();  // tagged, and paused: no state has started play
    for (int i = 0; i < 3; ++i) {
        Requests().Add(Flags({&ProjectileSpawnDataBuffer::IsMoveForward}));
    }
    Frame(5);
    EXPECT_EQ(Projectiles().size(), 0u);
    EXPECT_EQ(Requests().Length(), 3u);
    RaiseState(Enums::GameState::Start);
    // One frame empties the whole buffer, three requests into three projectiles. The limit of one
    // a frame belongs to the attack queue in front of the buffer, not to the spawner.
    Frame();
    EXPECT_EQ(Projectiles().size(), 3u);
    EXPECT_EQ(Requests().Length(), 0u);
}

PlayerTriggerAttackEvent Attack(float damage) {
    PlayerTriggerAttackEvent attack;
    attack.SpawnPosition = {0, -5, 0};
    attack.Damage = damage;
    attack.MoveSpeed = 4;
    attack.IsMoveDirect = true;
    attack.IsOneShot = true;
    return attack;
}

TEST_F(ProjectileSpawnTests, AttacksQueuedAtAWavesEndFlyAtTheNextWavesFirstEnemy) {
    RaiseState(Enums::GameState::Start);
    const Entity last = AddEnemy({2, 4, 0});
    Frame();  // the request system runs while an enemy exists
    // Three attacks are queued and the next frame takes up the first, leaving damages 2 and 3
    // waiting for the rest of the test.
    for (float damage : {1.0f, 2.0f, 3.0f}) {
        EventBus<PlayerTriggerAttackEvent>::Raise(Attack(damage));
    }
    Frame();
    ASSERT_EQ(Projectiles().size(), 1u);
    EXPECT_EQ(Entities().GetComponent<ProjectileData>(Projectiles()[0]).Target, (Float3{2, 4, 0}));

    Entities().DestroyEntity(last);  // the wave's last enemy dies
    // With no enemy left the request system's update condition fails, so it stops running but
    // keeps its queue.
    Frame(10);
    EXPECT_EQ(Projectiles().size(), 1u) << "no enemy: the two queued attacks wait";
    EventBus<PlayerTriggerAttackEvent>::Raise(Attack(9));  // nobody listens: lost

    AddEnemy({-3, 6, 0});  // the next wave's first enemy, cached at the next frame's start
    // The expected damages go straight from 2 to 3. The attack with damage 9 must not appear among
    // them, and both targets are the new enemy, so the aim is chosen when an attack is taken up
    // and not when it is raised.
    for (float damage : {2.0f, 3.0f}) {
        const std::vector<Entity> before = Projectiles();
        Frame();
        const Entity p = Newest(before);
        // Newest() gives a default Entity when nothing was made, so this stops the test before the
        // component is read.
        ASSERT_TRUE(Entities().Exists(p));
        const ProjectileData& data = Entities().GetComponent<ProjectileData>(p);
        EXPECT_EQ(data.Damage, damage) << "one a frame, in the order raised";
        EXPECT_EQ(data.Target, (Float3{-3, 6, 0}));
    }
    // Extra frames give a wrongly kept fourth attack time to appear. One projectile from before
    // the gap and two after it make three.
    Frame(3);
    EXPECT_EQ(Projectiles().size(), 3u) << "the attack raised while no enemy existed is lost";
}

TEST_F(ProjectileSpawnTests, LifetimeCountsOnlyPlayAndEndsAtFiveSeconds) {
    constexpr float step = 0.125f;  // exact in binary: 40 steps are 5 s
    RaiseState(Enums::GameState::Start);
    Frame();
    Requests().Add(Flags({&ProjectileSpawnDataBuffer::IsMoveForward}));
    Frame(1, step);  // spawned; it plays from the next frame
    ASSERT_EQ(Projectiles().size(), 1u);
    const Entity p = Projectiles()[0];
    Frame(39, step);  // 4.875 s of play
    ASSERT_FALSE(IsGone(p));
    RaiseState(Enums::GameState::Pause);
    // 100 steps are 12.5 s, more than twice the lifetime, so any ageing while paused would end the
    // projectile.
    Frame(100, step);
    ASSERT_FALSE(IsGone(p)) << "a paused projectile does not age";
    // Exact comparison works because 39 steps of 0.125 add up to 4.875 without rounding.
    EXPECT_EQ(Entities().GetComponent<ProjectileLifeTimeData>(p).CurrentTime, 4.875f);
    RaiseState(Enums::GameState::Start);
    // This step brings the age from 4.875 to exactly 5, so reaching the limit is enough and it
    // need not be exceeded.
    Frame(1, step);
    EXPECT_TRUE(IsGone(p)) << "5 s of play reached in the first frame after the pause";
}

}  // namespace
}  // namespace Quillbarrow::Tests
