/*
 * Records commands in a buffer, plays them back into an EntityManager and checks the entities,
 * values and warnings that result. The first tests look at the outcome directly: handles given out
 * before their entities exist, recording order, and commands that cannot be carried out. The last
 * two make the equivalent changes to a second manager by direct calls and compare the two worlds
 * row by row. That comparison includes entity handles, so both managers must create and destroy
 * entities in the same order, starting with their templates.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/EntityCommandBuffer.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Tests/Engine/Ecs/TestComponents.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

// Instantiate returns a deferred handle that stands for the entity until playback makes it, so
// later commands can name it. The template is left out of both LiveEntityCount and the query,
// which is why the counts are 0 before playback and 2 after.
TEST(EntityCommandBufferTests, DeferredInstancesTakeLaterCommandsOfTheSameBuffer) {
    EntityManager entities;
    const Entity prefab = entities.CreateEntity();
    entities.AddComponent(prefab, Position{1, 1});
    entities.AddBuffer<Hit>(prefab);
    entities.MarkAsPrefab(prefab);

    EntityCommandBuffer ecb(entities);
    const Entity first = ecb.Instantiate(prefab);
    const Entity second = ecb.Instantiate(prefab);
    EXPECT_TRUE(first.IsDeferred());
    ecb.SetComponent(first, Position{5, 6});
    ecb.AddComponent(second, LocalTransform::FromPosition({7, 8, 0}));
    ecb.AddComponent<PauseTag>(second);
    ecb.SetComponentEnabled<PauseTag>(second, false);
    ecb.AppendToBuffer(first, Hit{4});
    EXPECT_EQ(entities.LiveEntityCount(), 0u) << "nothing happens before playback";
    ecb.Playback();

    EntityQuery query(entities, QueryDesc().WithAll<Position>());
    const auto made = query.ToEntityArray();
    ASSERT_EQ(made.size(), 2u);
    // The query's order is not relied on: only the second instance was given a PauseTag, so its
    // presence tells the two apart.
    const Entity a = entities.HasComponent<PauseTag>(made[0]) ? made[1] : made[0];
    const Entity b = a == made[0] ? made[1] : made[0];
    EXPECT_EQ(entities.GetComponent<Position>(a).x, 5.0f);
    EXPECT_EQ(entities.GetBuffer<Hit>(a)[0].damage, 4.0f);
    EXPECT_EQ(entities.GetComponent<Position>(b).x, 1.0f);
    EXPECT_EQ(entities.GetComponent<LocalTransform>(b).Position.y, 8.0f);
    EXPECT_FALSE(entities.IsComponentEnabled<PauseTag>(b));
    EXPECT_TRUE(ecb.IsEmpty());
}

// The order shows in the result: Speed goes 1, 2, removed, 3, so a set played last would end at 2
// and a removal played last would leave no Speed at all. The enabled bit likewise ends on because
// true was recorded after false.
TEST(EntityCommandBufferTests, PlaysInRecordingOrder) {
    EntityManager entities;
    const Entity entity = entities.CreateEntity();
    EntityCommandBuffer ecb(entities);
    ecb.AddComponent(entity, Speed{1});
    ecb.SetComponent(entity, Speed{2});
    ecb.RemoveComponent<Speed>(entity);
    ecb.AddComponent(entity, Speed{3});
    ecb.AddComponent<PlayTag>(entity);
    ecb.SetComponentEnabled<PlayTag>(entity, false);
    ecb.SetComponentEnabled<PlayTag>(entity, true);
    ecb.Playback();
    EXPECT_EQ(entities.GetComponent<Speed>(entity).value, 3.0f);
    EXPECT_TRUE(entities.IsComponentEnabled<PlayTag>(entity));
}

TEST(EntityCommandBufferTests, BadCommandsAreLoggedAndSkippedWhileTheRestPlays) {
    LogCapture log;
    EntityManager entities;
    const Entity gone = entities.CreateEntity();
    const Entity kept = entities.CreateEntity();
    entities.DestroyEntity(gone);

    EntityCommandBuffer ecb(entities);
    // The first seven commands all fail: three name the destroyed entity and four need a component
    // or buffer that the kept one lacks. With the second destruction of the kept entity that makes
    // the eight warnings counted below.
    ecb.AddComponent(gone, Speed{1});
    ecb.SetComponent(kept, Speed{1});
    ecb.SetComponentEnabled<PlayTag>(kept, true);
    ecb.AppendToBuffer(kept, Hit{1});
    ecb.RemoveComponent<Position>(kept);
    ecb.DestroyEntity(gone);
    ecb.Instantiate(gone);
    ecb.AddComponent(kept, Position{2, 0});
    ecb.DestroyEntity(kept);
    ecb.DestroyEntity(kept);  // marked twice, destroyed once
    ecb.Playback();

    EXPECT_FALSE(entities.Exists(kept));
    EXPECT_EQ(log.Count(LogLevel::Warning), 8) << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(
        log.Contains("Command buffer: AddComponent<Speed> skipped: entity (0:1) does "
                     "not exist."));
    EXPECT_TRUE(
        log.Contains("Command buffer: SetComponent<Speed> skipped: entity (1:1) has no "
                     "such component."));
    EXPECT_TRUE(log.Contains("SetComponentEnabled<PlayTag> skipped"));
    EXPECT_TRUE(log.Contains("AppendToBuffer<Hit> skipped: entity (1:1) has no such buffer."));
    EXPECT_TRUE(log.Contains("RemoveComponent<Position> skipped"));
    EXPECT_TRUE(
        log.Contains("Command buffer: DestroyEntity skipped: entity (1:1) does not exist."));
}

// A deferred handle whose Instantiate failed has no entity behind it. One warning comes from the
// Instantiate and one from the AddComponent that used its handle.
TEST(EntityCommandBufferTests, CommandsOnAFailedInstanceAreSkippedToo) {
    LogCapture log;
    EntityManager entities;
    const Entity gone = entities.CreateEntity();
    entities.DestroyEntity(gone);
    EntityCommandBuffer ecb(entities);
    const Entity deferred = ecb.Instantiate(gone);
    ecb.AddComponent(deferred, Speed{1});
    ecb.Playback();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(entities.LiveEntityCount(), 0u);
}

// Makes a template with Position (1, 1) and an empty Hit buffer. Called first on two fresh
// managers it yields equal handles, which lets a test use the handle from one in the other.
Entity MakeTemplate(EntityManager& entities) {
    const Entity prefab = entities.CreateEntity();
    entities.AddComponent(prefab, Position{1, 1});
    entities.AddBuffer<Hit>(prefab);
    entities.MarkAsPrefab(prefab);
    return prefab;
}

// Same archetypes in the same order, same rows, same values and enabled bits.
void ExpectSameWorld(EntityManager& played, EntityManager& direct) {
    ASSERT_EQ(played.Archetypes().size(), direct.Archetypes().size());
    for (std::size_t i = 0; i < played.Archetypes().size(); ++i) {
        const Archetype& a = *played.Archetypes()[i];
        const Archetype& b = *direct.Archetypes()[i];
        EXPECT_EQ(a.Types(), b.Types()) << "archetype " << i;
        // Compares handles, version included, in row order, so a row moved or a slot reused
        // differently shows up here. The values can then be read from both managers with the same
        // handle.
        ASSERT_EQ(a.Entities(), b.Entities()) << "archetype " << i;
        for (Entity e : a.Entities()) {
            // Only Speed, Position.x, the PlayTag bit and the Hit damage are compared by value;
            // other types count only through Types() above.
            if (a.Has(ComponentTypes::Of<Speed>())) {
                EXPECT_EQ(played.GetComponent<Speed>(e).value, direct.GetComponent<Speed>(e).value);
            }
            if (a.Has(ComponentTypes::Of<Position>())) {
                EXPECT_EQ(played.GetComponent<Position>(e).x, direct.GetComponent<Position>(e).x);
            }
            if (a.Has(ComponentTypes::Of<PlayTag>())) {
                EXPECT_EQ(played.IsComponentEnabled<PlayTag>(e),
                          direct.IsComponentEnabled<PlayTag>(e));
            }
            if (a.Has(ComponentTypes::Of<Hit>())) {
                auto hits = played.GetBuffer<Hit>(e);
                auto expected = direct.GetBuffer<Hit>(e);
                ASSERT_EQ(hits.Length(), expected.Length());
                for (std::size_t h = 0; h < hits.Length(); ++h) {
                    EXPECT_EQ(hits[h].damage, expected[h].damage);
                }
            }
        }
    }
}

// New entities are placed once with the components their first commands add, several at a time
// when alike; the outcome must be that of playing every command alone.
TEST(EntityCommandBufferTests, CreationsEndAsIfEveryCommandPlayedAlone) {
    LogCapture log;
    EntityManager played;
    EntityManager direct;
    const Entity prefab = MakeTemplate(played);
    MakeTemplate(direct);
    EntityCommandBuffer ecb(played);
    for (float speed : {2.0f, 4.0f}) {  // alike: placed together
        const Entity e = ecb.Instantiate(prefab);
        ecb.AddComponent(e, Speed{speed});
        ecb.AddComponent<PlayTag>(e);
        ecb.SetComponentEnabled<PlayTag>(e, false);
        ecb.AppendToBuffer(e, Hit{3});
        ecb.AddComponent(e, Position{speed, 0});  // already there: only the value
    }
    // PlayTag is added before Speed here, the other way round from the loop above. Archetypes are
    // compared in their listed order, so placing this entity straight at its final type must still
    // leave the list as step-by-step playing would.
    const Entity reordered = ecb.Instantiate(prefab);  // makes Position+PlayTag first
    ecb.AddComponent<PlayTag>(reordered);
    ecb.AddComponent(reordered, Speed{6});
    const Entity setFirst = ecb.Instantiate(prefab);
    ecb.SetComponent(setFirst, Speed{9});  // no Speed yet: logged, not set by the add below
    ecb.AddComponent(setFirst, Speed{7});
    // The 8 is removed before the valueless add, so merging the adds must not carry it over to the
    // end.
    const Entity readded = ecb.Instantiate(prefab);
    ecb.AddComponent(readded, Speed{8});
    ecb.RemoveComponent<Speed>(readded);
    ecb.AddComponent<Speed>(readded);
    const Entity created = ecb.CreateEntity();
    ecb.AddComponent<MarkerTag>(created);
    ecb.AddComponent(created, Position{5, 5});
    // Destroying frees the slot, and the instance made for the husk takes it with a higher
    // version. With the template at 0 and five instances at 1 to 5, this entity is index 6,
    // version 1, and the husk index 6, version 2.
    ecb.DestroyEntity(created);
    ecb.AddComponent(created, Speed{1});  // gone: logged
    const Entity husk = ecb.Instantiate(prefab);
    ecb.AddComponent<KeepAliveTag>(husk);
    ecb.DestroyEntity(husk);
    ecb.Playback();

    // The same changes by direct calls, without the two commands that playback must skip: setting
    // Speed 9 on an entity that has no Speed, and adding Speed to the destroyed one.
    for (float speed : {2.0f, 4.0f}) {
        const Entity e = direct.Instantiate(prefab);
        direct.AddComponent(e, Speed{speed});
        direct.AddComponent<PlayTag>(e);
        direct.SetComponentEnabled<PlayTag>(e, false);
        direct.GetBuffer<Hit>(e).Add(Hit{3});
        direct.SetComponent(e, Position{speed, 0});
    }
    const Entity r = direct.Instantiate(prefab);
    direct.AddComponent<PlayTag>(r);
    direct.AddComponent(r, Speed{6});
    direct.AddComponent(direct.Instantiate(prefab), Speed{7});
    const Entity a = direct.Instantiate(prefab);
    direct.AddComponent(a, Speed{8});
    direct.RemoveComponent<Speed>(a);
    direct.AddComponent<Speed>(a);
    const Entity c = direct.CreateEntity();
    direct.AddComponent<MarkerTag>(c);
    direct.AddComponent(c, Position{5, 5});
    direct.DestroyEntity(c);
    const Entity h = direct.Instantiate(prefab);
    direct.AddComponent<KeepAliveTag>(h);
    direct.DestroyEntity(h);

    ExpectSameWorld(played, direct);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << ::testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains("SetComponent<Speed> skipped"));
    EXPECT_TRUE(log.Contains("AddComponent<Speed> skipped"));
}

// Alike creations are placed together and their own commands go straight to their rows: each
// value must reach its own entity, even with uneven commands per entity, another template of
// the same types amid the run, and rows moved by a destruction before later commands.
TEST(EntityCommandBufferTests, RunsOfCreationsKeepEveryValueOnItsOwnEntity) {
    LogCapture log;
    EntityManager played;
    EntityManager direct;
    // Makes two templates of the same types that differ in Position, (1, 1) and (7, 7), then one
    // live instance. That instance fills the first row of the archetype the buffer's instances
    // will join.
    const auto makeTemplates = [](EntityManager& entities) {
        const Entity first = MakeTemplate(entities);
        entities.AddComponent<PlayTag>(first);
        const Entity second = MakeTemplate(entities);
        entities.AddComponent<PlayTag>(second);
        entities.SetComponent(second, Position{7, 7});
        const Entity old = entities.Instantiate(first);
        return std::array<Entity, 3>{first, second, old};
    };
    const auto [prefab, other, old] = makeTemplates(played);
    makeTemplates(direct);

    EntityCommandBuffer ecb(played);
    std::vector<Entity> deferred;
    for (int i = 0; i < 5; ++i) {
        // Instance 3 comes from the other template and gets no Position command, so it must end at
        // x 7 while its neighbours are set to 10, 11, 12 and 14. Copying one template for all five
        // would fail here.
        const Entity e = ecb.Instantiate(i == 3 ? other : prefab);
        if (i != 3) {
            ecb.SetComponent(e, Position{10.0f + i, 0});
        }
        // Only instances 1 and 3 record these, so values cannot be matched to entities by a fixed
        // count of commands per entity.
        if (i % 2 == 1) {
            ecb.AppendToBuffer(e, Hit{static_cast<float>(i)});
            ecb.SetComponentEnabled<PlayTag>(e, false);
        }
        deferred.push_back(e);
    }
    ecb.DestroyEntity(old);  // the last row moves into the first
    // Instance 4 held the last row and now sits in row 0, so its Hit must be found through the
    // entity, not through the row it was placed in. Instance 1 goes from x 11 to 20.
    ecb.SetComponent(deferred[1], Position{20, 0});
    ecb.AppendToBuffer(deferred[4], Hit{9});
    const Entity created = ecb.CreateEntity();
    ecb.AddComponent(created, Speed{1});
    const Entity next = ecb.CreateEntity();
    ecb.AddComponent(next, Speed{2});
    ecb.CreateEntity();
    ecb.AddComponent(next, Speed{5});                 // alike commands, another entity
    ecb.AddComponent<MarkerTag>(ecb.CreateEntity());  // alike commands, another type
    // Ends at 3, and the entity created after it at 5: commands recorded after other creations
    // must still reach the right entity.
    ecb.SetComponent(created, Speed{3});
    ecb.Playback();

    std::vector<Entity> made;
    for (int i = 0; i < 5; ++i) {
        const Entity e = direct.Instantiate(i == 3 ? other : prefab);
        if (i != 3) {
            direct.SetComponent(e, Position{10.0f + i, 0});
        }
        if (i % 2 == 1) {
            direct.GetBuffer<Hit>(e).Add(Hit{static_cast<float>(i)});
            direct.SetComponentEnabled<PlayTag>(e, false);
        }
        made.push_back(e);
    }
    direct.DestroyEntity(old);
    direct.SetComponent(made[1], Position{20, 0});
    direct.GetBuffer<Hit>(made[4]).Add(Hit{9});
    const Entity c = direct.CreateEntity();
    direct.AddComponent(c, Speed{1});
    const Entity n = direct.CreateEntity();
    direct.AddComponent(n, Speed{2});
    direct.CreateEntity();
    direct.AddComponent(n, Speed{5});
    direct.AddComponent<MarkerTag>(direct.CreateEntity());
    direct.SetComponent(c, Speed{3});

    ExpectSameWorld(played, direct);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << ::testing::PrintToString(log.Messages());
}

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
