#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Ecs/EntityCommandBuffer.h"
#include "Engine/Ecs/EntityManager.h"
#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/LocalTransform.h"
#include "Tests/Engine/Ecs/TestComponents.h"

namespace Quillbarrow::Engine::Ecs {
namespace {

using namespace Testing;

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
    const Entity a = entities.HasComponent<PauseTag>(made[0]) ? made[1] : made[0];
    const Entity b = a == made[0] ? made[1] : made[0];
    EXPECT_EQ(entities.GetComponent<Position>(a).x, 5.0f);
    EXPECT_EQ(entities.GetBuffer<Hit>(a)[0].damage, 4.0f);
    EXPECT_EQ(entities.GetComponent<Position>(b).x, 1.0f);
    EXPECT_EQ(entities.GetComponent<LocalTransform>(b).Position.y, 8.0f);
    EXPECT_FALSE(entities.IsComponentEnabled<PauseTag>(b));
    EXPECT_TRUE(ecb.IsEmpty());
}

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

}  // namespace
}  // namespace Quillbarrow::Engine::Ecs
