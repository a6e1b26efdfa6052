/*
 * Checks how an EntityManager keeps entities through their life: slots and versions, moves between
 * archetypes, enabled bits, destruction with cleanup components, copying, and the guard on walks.
 * Each test builds its own manager, so indices start at 0 and nothing carries over between tests.
 * Queries appear where the point is what a walk can see or do, as with templates and husks.
 */
#include <gtest/gtest.h>

#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Tests/Engine/Ecs/TestComponents.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

// Freed slots are handed out last in, first out, with the version one higher. Slot 2 is freed,
// then slot 0, so the next two entities are (0, 2) and (2, 2). The version is what keeps the old
// handle (0, 1) from matching the new entity in slot 0.
TEST(EntityManagerTests, ReusedSlotsBumpTheVersionAndTheLastFreedComesFirst) {
    EntityManager entities;
    const Entity a = entities.CreateEntity();
    const Entity b = entities.CreateEntity();
    const Entity c = entities.CreateEntity();
    EXPECT_EQ(a, (Entity{0, 1}));
    EXPECT_EQ(c, (Entity{2, 1}));
    entities.DestroyEntity(c);
    entities.DestroyEntity(a);
    EXPECT_FALSE(entities.Exists(a));
    const Entity reused = entities.CreateEntity();
    EXPECT_EQ(reused, (Entity{0, 2}));
    EXPECT_EQ(entities.CreateEntity(), (Entity{2, 2}));
    EXPECT_FALSE(entities.Exists(a)) << "an old handle must not reach the new entity";
    EXPECT_TRUE(entities.Exists(b));
}

// Adding or removing a component moves an entity to another archetype. The two entities leave the
// shared Position archetype one after the other, and the second comes back, so each value must
// follow its own entity.
TEST(EntityManagerTests, ValuesSurviveMovesBetweenArchetypes) {
    EntityManager entities;
    const Entity first = entities.CreateEntity();
    const Entity second = entities.CreateEntity();
    entities.AddComponent(first, Position{1, 2});
    entities.AddComponent(second, Position{3, 4});
    entities.AddComponent(first, Speed{5});
    entities.AddComponent<MarkerTag>(second);
    entities.RemoveComponent<MarkerTag>(second);
    EXPECT_EQ(entities.GetComponent<Position>(first).y, 2.0f);
    EXPECT_EQ(entities.GetComponent<Position>(second).x, 3.0f);
    EXPECT_EQ(entities.GetComponent<Speed>(first).value, 5.0f);
    EXPECT_FALSE(entities.HasComponent<MarkerTag>(second));
    EXPECT_THROW((void)entities.GetComponent<Speed>(second), std::logic_error);
}

TEST(EntityManagerTests, EnableableComponentsStartEnabledAndSwitchInPlace) {
    EntityManager entities;
    const Entity entity = entities.CreateEntity();
    entities.AddComponent<PlayTag>(entity);
    EXPECT_TRUE(entities.IsComponentEnabled<PlayTag>(entity));
    // Counted after the tag was added, so that a new archetype could only come from the switch
    // itself.
    const std::size_t archetypes = entities.Archetypes().size();
    entities.SetComponentEnabled<PlayTag>(entity, false);
    EXPECT_FALSE(entities.IsComponentEnabled<PlayTag>(entity));
    EXPECT_TRUE(entities.HasComponent<PlayTag>(entity));
    EXPECT_EQ(entities.Archetypes().size(), archetypes) << "switching is not structural";
    // A later structural change keeps the bit.
    entities.AddComponent(entity, Speed{1});
    EXPECT_FALSE(entities.IsComponentEnabled<PlayTag>(entity));
}

TEST(EntityManagerTests, DestroyingWithCleanupLeavesAHuskUntilTheLastCleanupGoes) {
    EntityManager entities;
    const Entity entity = entities.CreateEntity();
    entities.AddComponent(entity, LocalTransform::FromPosition({1, 2, 0}));
    entities.AddComponent(entity, Position{});
    entities.AddComponent<PlayTag>(entity);
    // The three components from here on are cleanup components. They outlive the destruction,
    // while the ones added above go at once.
    entities.AddComponent(entity, KeepAlive{7});
    entities.AddComponent<KeepAliveTag>(entity);
    entities.AddComponent(entity, ViewHandle{std::make_shared<int>(3)});

    entities.DestroyEntity(entity);
    ASSERT_TRUE(entities.Exists(entity));
    EXPECT_TRUE(entities.IsHusk(entity));
    EXPECT_FALSE(entities.HasComponent<LocalTransform>(entity));
    EXPECT_FALSE(entities.HasComponent<Position>(entity));
    EXPECT_FALSE(entities.HasComponent<PlayTag>(entity));
    EXPECT_EQ(entities.GetComponent<KeepAlive>(entity).token, 7);
    EXPECT_EQ(*entities.GetComponent<ViewHandle>(entity).view, 3);
    EXPECT_EQ(entities.LiveEntityCount(), 0u);

    // A husk is found by a cleanup component without the ordinary one that went at destruction,
    // although it no longer counts as live.
    EntityQuery husks(entities, QueryDesc().WithAll<KeepAlive>().WithNone<LocalTransform>());
    EXPECT_EQ(husks.CalculateEntityCount(), 1u);

    entities.DestroyEntity(entity);  // a second destruction changes nothing
    entities.RemoveComponent<KeepAlive>(entity);
    entities.RemoveComponent<KeepAliveTag>(entity);
    EXPECT_TRUE(entities.Exists(entity));
    // This is the last cleanup component: taking it off finishes the destruction begun above and
    // frees the entity.
    entities.RemoveComponent<ViewHandle>(entity);
    EXPECT_FALSE(entities.Exists(entity));
}

// The counterpart of the test above: losing the last cleanup component ends only an entity that
// was already destroyed.
TEST(EntityManagerTests, RemovingCleanupFromALiveEntityKeepsIt) {
    EntityManager entities;
    const Entity entity = entities.CreateEntity();
    entities.AddComponent<KeepAliveTag>(entity);
    entities.RemoveComponent<KeepAliveTag>(entity);
    EXPECT_TRUE(entities.Exists(entity));
}

TEST(EntityManagerTests, InstancesCopyEverythingButTheTemplateMark) {
    EntityManager entities;
    const Entity prefab = entities.CreateEntity();
    entities.AddComponent(prefab, Position{4, 5});
    entities.AddComponent<PlayTag>(prefab);
    entities.AddComponent<PauseTag>(prefab);
    entities.SetComponentEnabled<PauseTag>(prefab, false);
    entities.AddBuffer<Hit>(prefab).Add(Hit{2.5f});
    entities.MarkAsPrefab(prefab);

    // Made before the instance exists and used again after it, so the later result also shows that
    // the instance is matched and the template is not.
    EntityQuery positions(entities, QueryDesc().WithAll<Position>());
    EXPECT_EQ(positions.CalculateEntityCount(), 0u) << "templates match no query";
    EXPECT_EQ(entities.LiveEntityCount(), 0u);

    const Entity instance = entities.Instantiate(prefab);
    EXPECT_FALSE(entities.HasComponent<Prefab>(instance));
    EXPECT_EQ(entities.GetComponent<Position>(instance).y, 5.0f);
    EXPECT_TRUE(entities.IsComponentEnabled<PlayTag>(instance));
    EXPECT_FALSE(entities.IsComponentEnabled<PauseTag>(instance));
    ASSERT_EQ(entities.GetBuffer<Hit>(instance).Length(), 1u);
    EXPECT_EQ(entities.GetBuffer<Hit>(instance)[0].damage, 2.5f);

    // Changes both the buffer and the value on the instance, so that storage shared with the
    // template would show there as length 2 or x 9.
    entities.GetBuffer<Hit>(instance).Add(Hit{1});
    entities.GetComponent<Position>(instance).x = 9;
    EXPECT_EQ(entities.GetBuffer<Hit>(prefab).Length(), 1u) << "buffers are copied, not shared";
    EXPECT_EQ(entities.GetComponent<Position>(prefab).x, 4.0f);
    EXPECT_EQ(positions.ToEntityArray(), std::vector<Entity>{instance});

    // A live entity can be copied too, from its own archetype.
    const Entity copy = entities.Instantiate(instance);
    EXPECT_EQ(entities.GetComponent<Position>(copy).x, 9.0f);
    EXPECT_EQ(entities.GetBuffer<Hit>(copy).Length(), 2u);
    EXPECT_FALSE(entities.IsComponentEnabled<PauseTag>(copy));
}

TEST(EntityManagerTests, StructuralChangesDuringAWalkAreRefused) {
    EntityManager entities;
    const Entity entity = entities.CreateEntity();
    entities.AddComponent(entity, Position{});
    EntityQuery query(entities, QueryDesc().WithAll<Position>());
    // The added Speed would move the entity to another archetype while its rows are being walked.
    // The throw from AddComponent passes out through ForEach.
    EXPECT_THROW(
        query.ForEach<Position>([&](Entity e, Position&) { entities.AddComponent(e, Speed{}); }),
        std::logic_error);
    // The guard is released even though the walk ended with a throw.
    EXPECT_NO_THROW(entities.AddComponent(entity, Speed{}));
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
