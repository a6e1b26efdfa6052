/*
 * Drives small systems through a world and checks when they run, in what order, and when their
 * recorded commands take effect. One system writes its lifecycle steps to a shared journal, which
 * a test must clear before use. Empty systems serve to check how ordering constraints resolve
 * within and across groups. A pair of systems placed one after the other shows that the second
 * already sees the changes recorded by the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/InitializationSystemGroup.h"
#include "Engine/Ecs/PresentationSystemGroup.h"
#include "Engine/Ecs/SimulationSystemGroup.h"
#include "Engine/Ecs/TransformSystemGroup.h"
#include "Engine/Ecs/World.h"
#include "Tests/Engine/Ecs/TestComponents.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

// One journal for the whole process, so entries outlive the world and the system's destruction can
// still be read.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes each lifecycle step to the journal; runs only while some entity has a Speed.
class NeedsSpeedSystem : public SystemBase {
protected:
    void OnCreate() override {
        RequireForUpdate<Speed>();
        Journal().push_back("create");
    }
    void OnStartRunning() override { Journal().push_back("start"); }
    void OnUpdate() override { Journal().push_back("update"); }
    void OnStopRunning() override { Journal().push_back("stop"); }
    void OnDestroy() override { Journal().push_back("destroy"); }
};

TEST(SystemTests, UpdateConditionDrivesStartAndStopRunning) {
    Journal().clear();
    // Held by pointer so that the test can destroy the world itself and see the last steps in the
    // journal.
    auto world = std::make_unique<World>();
    world->AddSystem<NeedsSpeedSystem>();
    EntityManager& entities = world->Entities();
    const Entity prefab = entities.CreateEntity();
    entities.AddComponent(prefab, Speed{});
    entities.MarkAsPrefab(prefab);

    world->Update(0.1f);  // only a template carries Speed: no update
    const Entity entity = entities.Instantiate(prefab);
    world->Update(0.1f);
    world->Update(0.1f);
    // The next update finds no Speed outside the prefab and stops the system once; the update
    // after that adds nothing to the journal.
    entities.DestroyEntity(entity);
    world->Update(0.1f);
    world->Update(0.1f);
    entities.Instantiate(prefab);
    world->Update(0.1f);
    // The system is running at this point, so tearing down the world must give "stop" before
    // "destroy".
    world.reset();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create", "start", "update", "update", "stop",
                                                   "start", "update", "stop", "destroy"}));
}

// Systems without behaviour of their own: only their type names and constraints matter, since the
// expected orders are lists of type names.
struct Named : SystemBase {};
struct A : Named {};
struct B : Named {};
struct C : Named {};
struct D : Named {};
struct E : Named {};

TEST(SystemTests, ConstraintsResolveIntoOneTotalOrder) {
    World world;
    // A constraint may name a system that is added later, as C is here. Systems given no group end
    // up in SimulationSystemGroup.
    world.AddSystem<A>().After<C>();
    world.AddSystem<B>().OrderLast();
    world.AddSystem<C>().After<TransformSystemGroup>();
    world.AddSystem<D>().Before<TransformSystemGroup>();
    world.AddSystem<E>().OrderFirst().InGroup<PresentationSystemGroup>();
    ASSERT_TRUE(world.Start());
    // D comes before the transform group and C after it, A follows C, and B is last whatever the
    // order of adding.
    EXPECT_EQ(world.OrderOf<SimulationSystemGroup>(),
              (std::vector<std::string>{"D", "TransformSystemGroup", "C", "A", "B"}));
    // Members are indented by two spaces below their group, so this also shows that E left the
    // default group.
    EXPECT_EQ(world.DescribeOrder(),
              (std::vector<std::string>{"InitializationSystemGroup", "SimulationSystemGroup", "  D",
                                        "  TransformSystemGroup", "  C", "  A", "  B",
                                        "PresentationSystemGroup", "  E"}));
}

TEST(SystemTests, CyclesAndStrangersAreReported) {
    LogCapture log;
    World world;
    world.AddSystem<A>().Before<B>();
    world.AddSystem<B>().Before<C>();
    world.AddSystem<C>().Before<A>();
    // A is in the simulation group, so this constraint crosses groups: it gives a warning, while
    // the cycle gives an error and makes Start return false.
    world.AddSystem<D>().InGroup<InitializationSystemGroup>().After<A>();
    EXPECT_FALSE(world.Start());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "System order cycle in SimulationSystemGroup: "));
    // The cycle has no fixed beginning, so any of its three rotations is accepted.
    EXPECT_TRUE(log.Contains("A -> B -> C -> A") || log.Contains("B -> C -> A -> B") ||
                log.Contains("C -> A -> B -> C"))
        << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "D is ordered against a system outside "
                             "InitializationSystemGroup"));
    // The four are A, B, C and TransformSystemGroup; D belongs to the other group.
    EXPECT_EQ(world.OrderOf<SimulationSystemGroup>().size(), 4u) << "every member still runs";
}

// Records a tag change; the next system must already see it.
class SwitchOffSystem : public SystemBase {
protected:
    void OnCreate() override { _query = GetEntityQuery(QueryDesc().WithAll<PlayTag>()); }
    // Both changes are recorded instead of applied while the query is being walked. Storing the
    // delta time in Speed lets the test read it back from the entity.
    void OnUpdate() override {
        _query.ForEach<>([&](Entity entity) {
            CommandBuffer().SetComponentEnabled<PlayTag>(entity, false);
            CommandBuffer().AddComponent(entity, Speed{DeltaTime()});
        });
    }
    EntityQuery _query;
};
class ObserveSystem : public SystemBase {
public:
    // Starts at a count the test cannot produce, so a 0 afterwards proves that the system ran.
    std::size_t seenPlaying = 99;
    std::size_t seenWithSpeed = 99;

protected:
    void OnUpdate() override {
        seenPlaying = GetEntityQuery(QueryDesc().WithAll<PlayTag>()).CalculateEntityCount();
        seenWithSpeed = GetEntityQuery(QueryDesc().WithAll<Speed>()).CalculateEntityCount();
    }
};

class WorldModuleTests : public Tests::RuntimeFixture {};

TEST_F(WorldModuleTests, CommandsPlayBeforeTheRecordingSystemReturns) {
    World& world = Rt().EmplaceModule<World>();
    world.AddSystem<SwitchOffSystem>();
    // Without this constraint the observer could run first and count the entity as still playing
    // and without Speed.
    world.AddSystem<ObserveSystem>().After<SwitchOffSystem>();
    EXPECT_EQ(&World::Default(), &world);
    const Entity entity = world.Entities().CreateEntity();
    world.Entities().AddComponent<PlayTag>(entity);
    Frames(1);
    const auto* observer = world.GetExistingSystem<ObserveSystem>();
    // The tag is switched off, not removed, and a query for it must still skip the entity.
    EXPECT_EQ(observer->seenPlaying, 0u);
    EXPECT_EQ(observer->seenWithSpeed, 1u);
    EXPECT_NEAR(world.Entities().GetComponent<Speed>(entity).value, 1.0f / 60.0f, 1e-6f)
        << "the world reads the frame's delta time";
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
