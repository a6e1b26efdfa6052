/*
 * Compares the real system schedule with a table of the intended one. The fixture registers the
 * game's systems in a fresh world, starts it and parses its printed order into lookup maps, which
 * the first two tests check against the table's groups and constraints and against a full list of
 * the resulting order. The other two look at update conditions, first by the component names each
 * system requires and then by which systems run in a world with no entities. Adding, moving or
 * reconditioning a system means changing the tables here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Ecs/Systems/GameSystemSchedule.h"

namespace Quillbarrow::Systems {
namespace {

using Engine::Ecs::World;

// The battle world's schedule as designed: group, order constraints and update condition of
// every system. "TransformSystemGroup" is the transform update point.
struct Row {
    const char* system;
    const char* group;
    // Systems this one must precede. A constraint between two systems is written in one of their
    // rows only: PlayerProjectileSetDataSystem names ProjectileSpawnSystem here, and that row does
    // not mention it in return.
    std::vector<std::string> before;
    std::vector<std::string> after;
    // Has to agree with DesignedUpdateConditions(): true for the systems listed there and false
    // for the others.
    bool hasUpdateCondition;
};

// The table is a function-local static, built on the first call and shared by the tests, so the
// returned reference stays valid. Some orders follow only through a chain: EnemyAttackSystem comes
// after EnemySpawnSystem by way of the destination check, idle and init systems.
const std::vector<Row>& DesignedSchedule() {
    static const std::vector<Row> rows = {
        {"SetPlayerWallHealthSystem", "InitializationSystemGroup", {}, {}, true},
        {"GameServiceSystem", "InitializationSystemGroup", {}, {}, false},
        {"InitForAllSystem", "InitializationSystemGroup", {}, {}, false},
        {"GridCacheSystem", "InitializationSystemGroup", {}, {}, true},
        {"ProjectileGridDataSystem", "InitializationSystemGroup", {}, {}, true},
        {"PlayerProjectileSetDataSystem",
         "SimulationSystemGroup",
         {"ProjectileSpawnSystem"},
         {},
         true},
        {"ProjectileSpawnSystem", "SimulationSystemGroup", {"TransformSystemGroup"}, {}, false},
        {"ProjectileVisualSetSystem",
         "SimulationSystemGroup",
         {},
         {"ProjectileSpawnSystem"},
         false},
        {"ProjectileDirectMoveSystem",
         "SimulationSystemGroup",
         {"TransformSystemGroup"},
         {},
         false},
        {"ProjectileForwardMoveSystem",
         "SimulationSystemGroup",
         {"TransformSystemGroup"},
         {},
         false},
        {"ProjectileFollowTargetFindTargetSystem",
         "SimulationSystemGroup",
         {"ProjectileFollowTargetMoveSystem"},
         {},
         true},
        {"ProjectileFollowTargetMoveSystem",
         "SimulationSystemGroup",
         {"TransformSystemGroup"},
         {},
         false},
        {"ProjectileOneTargetSetDestinationSystem",
         "SimulationSystemGroup",
         {"ProjectileOneTargetMoveSystem"},
         {},
         true},
        {"ProjectileOneTargetMoveSystem",
         "SimulationSystemGroup",
         {"TransformSystemGroup"},
         {},
         false},
        {"MoveSystem", "SimulationSystemGroup", {"TransformSystemGroup"}, {}, false},
        {"EnemySpawnSystem", "SimulationSystemGroup", {}, {"TransformSystemGroup"}, false},
        {"EnemySpawnerSetDataSystem", "SimulationSystemGroup", {}, {"EnemySpawnSystem"}, false},
        {"EnemySetVisualSystem", "SimulationSystemGroup", {}, {"EnemySpawnSystem"}, false},
        {"EnemyInitStateSystem", "SimulationSystemGroup", {}, {"EnemySpawnSystem"}, false},
        {"EnemyIdleStateSystem", "SimulationSystemGroup", {}, {"EnemyInitStateSystem"}, false},
        {"EnemyCheckDestinationSystem",
         "SimulationSystemGroup",
         {},
         {"EnemyIdleStateSystem"},
         false},
        {"EnemyAttackSystem", "SimulationSystemGroup", {}, {"EnemyCheckDestinationSystem"}, false},
        {"EnemyAnimationAttackSystem", "SimulationSystemGroup", {}, {"EnemyAttackSystem"}, true},
        {"PlayerContinueProjectileDamageSystem",
         "SimulationSystemGroup",
         {"TakeDamageSystem"},
         {"TransformSystemGroup"},
         true},
        {"PlayerOneShotProjectileDamageSystem",
         "SimulationSystemGroup",
         {"TakeDamageSystem"},
         {"TransformSystemGroup"},
         true},
        {"PlayerProjectileExplosiveDamageSystem",
         "SimulationSystemGroup",
         {"TakeDamageSystem"},
         {"TransformSystemGroup"},
         true},
        {"TakeDamageSystem", "SimulationSystemGroup", {}, {}, false},
        {"PlayerSetHealthDataSystem", "SimulationSystemGroup", {}, {"TakeDamageSystem"}, true},
        {"DestroyAllProcessSystem", "SimulationSystemGroup", {}, {}, false},
        {"ProjectileTimerSystem", "SimulationSystemGroup", {}, {}, false},
        {"GridSpawnSystem", "SimulationSystemGroup", {}, {}, false},
        {"PlayerWallInitSystem", "SimulationSystemGroup", {}, {}, true},
        {"EnemyDamagedSystem", "SimulationSystemGroup", {}, {}, false},
        {"EnemyCheckDestroyAllSystem", "SimulationSystemGroup", {}, {}, false},
        {"ProjectileDynamicDamageBufferCleanerSystem",
         "PresentationSystemGroup",
         {"DestroySystem"},
         {},
         false},
        {"ProjectileVisualMoveSystem", "PresentationSystemGroup", {"DestroySystem"}, {}, false},
        {"SetDataToEnemyVisualSystem", "PresentationSystemGroup", {"DestroySystem"}, {}, false},
        {"DestroySystem", "PresentationSystemGroup", {}, {}, false},
        {"ProjectileCleanUpSystem", "PresentationSystemGroup", {}, {"DestroySystem"}, false},
        {"EnemyCleanupSystem", "PresentationSystemGroup", {}, {"DestroySystem"}, false},
    };
    return rows;
}

class ScheduleTests : public ::testing::Test {
protected:
    ScheduleTests() {
        // Systems are registered first, then Start() settles their order, and only after that is
        // the order read back.
        GameSystemSchedule::AddTo(_world);
        _ordered = _world.Start();
        std::string group;
        for (const std::string& line : _world.DescribeOrder()) {
            // The printed order indents by two spaces a level. For "  MoveSystem" the first other
            // character is at index 2, so the depth is 1 and the name starts at index 2. A group
            // stands at index 0 and has depth 0.
            const auto depth = line.find_first_not_of(' ') / 2;
            const std::string name = line.substr(depth * 2);
            if (depth == 0) {
                // Remembered for the lines that follow, since a system's line does not name its
                // group. This relies on a group being printed before its members.
                group = name;
            } else {
                // TransformSystemGroup is indented too, so it is stored as a member of the
                // simulation group with a position of its own. That is what lets the rows use it
                // as a point to be before or after.
                _groupOf[name] = group;
                // The list's size before the push is the index the name is about to get, so this
                // line must stay ahead of the push_back. In the initialization group the first
                // system gets 0 and the second 1.
                _positionOf[name] = static_cast<int>(_inGroup[group].size());
                _inGroup[group].push_back(name);
            }
        }
    }

    // Declared before the world, so it is capturing when the world is built and the systems are
    // registered, and it is destroyed after the world.
    Engine::LogCapture _log;
    World _world;
    bool _ordered = false;
    std::map<std::string, std::string> _groupOf;
    std::map<std::string, int> _positionOf;
    std::map<std::string, std::vector<std::string>> _inGroup;
};

TEST_F(ScheduleTests, EverySystemSitsInItsGroupAndEveryConstraintHolds) {
    EXPECT_TRUE(_ordered);
    // A schedule that starts but logs a complaint also fails, and the captured messages are
    // printed to show why.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning) + _log.Count(Engine::LogLevel::Error), 0)
        << ::testing::PrintToString(_log.Messages());
    // Both numbers must match, so a newly registered system that raises SystemCount fails here
    // until it has a row. It is fatal because the loop below only visits systems that are in the
    // table.
    ASSERT_EQ(DesignedSchedule().size(), static_cast<std::size_t>(GameSystemSchedule::SystemCount));
    for (const Row& row : DesignedSchedule()) {
        // Looking up an unknown name in the map yields an empty string, so a system missing from
        // the printed order fails on its group before its positions are compared.
        ASSERT_EQ(_groupOf[row.system], row.group) << row.system;
        for (const std::string& later : row.before) {
            // Positions start from zero in each group, so they can be compared only within one
            // group. The table keeps to that: the names in a row's before and after lists belong
            // to the row's own group.
            EXPECT_LT(_positionOf[row.system], _positionOf[later]) << row.system << " < " << later;
        }
        for (const std::string& earlier : row.after) {
            EXPECT_GT(_positionOf[row.system], _positionOf[earlier])
                << row.system << " > " << earlier;
        }
    }
}

TEST_F(ScheduleTests, ResolvedOrderIsPinned) {
    // Beyond the constraints: InitForAllSystem runs before GameServiceSystem, so a new entity is
    // switched by the stored state in the frame it gets its tags; EnemyAnimationAttackSystem runs
    // before TakeDamageSystem, so a hit on the wall is applied in the frame it lands. The other
    // unconstrained systems keep their registration order.
    EXPECT_EQ(_inGroup["InitializationSystemGroup"],
              (std::vector<std::string>{"SetPlayerWallHealthSystem", "InitForAllSystem",
                                        "GameServiceSystem", "GridCacheSystem",
                                        "ProjectileGridDataSystem"}));
    // A full list also catches shifts that no constraint forbids. ProjectileVisualSetSystem only
    // has to follow the spawner, yet its place before TransformSystemGroup is fixed here. The
    // movement systems come ahead of the transform point, enemy spawning and the damage systems
    // after it, and TakeDamageSystem follows the three projectile damage systems that must precede
    // it.
    EXPECT_EQ(_inGroup["SimulationSystemGroup"],
              (std::vector<std::string>{"PlayerProjectileSetDataSystem",
                                        "ProjectileSpawnSystem",
                                        "ProjectileVisualSetSystem",
                                        "ProjectileDirectMoveSystem",
                                        "ProjectileForwardMoveSystem",
                                        "ProjectileFollowTargetFindTargetSystem",
                                        "ProjectileFollowTargetMoveSystem",
                                        "ProjectileOneTargetSetDestinationSystem",
                                        "ProjectileOneTargetMoveSystem",
                                        "MoveSystem",
                                        "TransformSystemGroup",
                                        "EnemySpawnSystem",
                                        "EnemySpawnerSetDataSystem",
                                        "EnemySetVisualSystem",
                                        "EnemyInitStateSystem",
                                        "EnemyIdleStateSystem",
                                        "EnemyCheckDestinationSystem",
                                        "EnemyAttackSystem",
                                        "EnemyAnimationAttackSystem",
                                        "PlayerContinueProjectileDamageSystem",
                                        "PlayerOneShotProjectileDamageSystem",
                                        "PlayerProjectileExplosiveDamageSystem",
                                        "TakeDamageSystem",
                                        "PlayerSetHealthDataSystem",
                                        "DestroyAllProcessSystem",
                                        "ProjectileTimerSystem",
                                        "GridSpawnSystem",
                                        "PlayerWallInitSystem",
                                        "EnemyDamagedSystem",
                                        "EnemyCheckDestroyAllSystem"}));
    // DestroySystem sits between the three systems that must come before it and the two cleanup
    // systems that must come after it.
    EXPECT_EQ(_inGroup["PresentationSystemGroup"],
              (std::vector<std::string>{"ProjectileDynamicDamageBufferCleanerSystem",
                                        "ProjectileVisualMoveSystem", "SetDataToEnemyVisualSystem",
                                        "DestroySystem", "ProjectileCleanUpSystem",
                                        "EnemyCleanupSystem"}));
}

// The components each update condition names; systems not listed have none.
const std::map<std::string, std::vector<std::string>>& DesignedUpdateConditions() {
    // The names are compared as ordered lists, so PlayerProjectileSetDataSystem must require
    // EnemyTag first and the buffer second. Its EnemyTag condition is what makes queued attacks
    // wait while no enemy exists. The explosive damage system depends on the grid's NodeSpawnData
    // and not on enemies, unlike the continue and one-shot ones.
    static const std::map<std::string, std::vector<std::string>> conditions = {
        {"SetPlayerWallHealthSystem", {"PlayerTag"}},
        {"GridCacheSystem", {"NodeSpawnData"}},
        {"ProjectileGridDataSystem", {"NodeSpawnData"}},
        {"PlayerProjectileSetDataSystem", {"EnemyTag", "ProjectileSpawnDataBuffer"}},
        {"ProjectileFollowTargetFindTargetSystem", {"EnemyTag"}},
        {"ProjectileOneTargetSetDestinationSystem", {"EnemyTag"}},
        {"EnemyAnimationAttackSystem", {"PlayerTag"}},
        {"PlayerContinueProjectileDamageSystem", {"EnemyTag"}},
        {"PlayerOneShotProjectileDamageSystem", {"EnemyTag"}},
        {"PlayerProjectileExplosiveDamageSystem", {"NodeSpawnData"}},
        {"PlayerSetHealthDataSystem", {"PlayerTag"}},
        {"PlayerWallInitSystem", {"PlayerTag"}},
    };
    return conditions;
}

TEST_F(ScheduleTests, EachUpdateConditionNamesItsComponents) {
    for (const Row& row : DesignedSchedule()) {
        const auto* system = _world.FindSystemByName(row.system);
        // Fatal, because the pointer is used right below.
        ASSERT_NE(system, nullptr) << row.system;
        std::vector<std::string> named;
        for (const Engine::Ecs::ComponentTypeId type : system->RequiredForUpdate()) {
            // Requirements are stored as type ids, so they are turned into registered names before
            // being compared with the table.
            named.push_back(Engine::Ecs::ComponentTypes::Info(type).Name);
        }
        const auto designed = DesignedUpdateConditions().find(row.system);
        // A system without an entry is compared with an empty list. One that gains a requirement
        // therefore fails until it is listed, just as a listed one fails when it loses its own.
        EXPECT_EQ(named, designed == DesignedUpdateConditions().end() ? std::vector<std::string>{}
                                                                      : designed->second)
            << row.system;
    }
}

TEST_F(ScheduleTests, SystemsWithAnUpdateConditionDoNotRunInAnEmptyWorld) {
    // The world has been started but holds no entities, so no required component can be found. One
    // update is run before the running state is read.
    _world.Update(1.0f / 60.0f);
    for (const Row& row : DesignedSchedule()) {
        const auto* system = _world.FindSystemByName(row.system);
        ASSERT_NE(system, nullptr) << row.system;
        // Checks both directions: systems with a condition must stay idle, and those without one
        // must run even though there is nothing to work on. GridCacheSystem, for instance, is
        // expected to be stopped and MoveSystem to be running.
        EXPECT_EQ(system->IsRunning(), !row.hasUpdateCondition) << row.system;
    }
}

}  // namespace
}  // namespace Quillbarrow::Systems
