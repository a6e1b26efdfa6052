/*
 * Turns the wave list in the spawner's buffer into enemy entities. Each update counts the existing
 * enemies, advances the spawner's timer and, when the chosen interval is up, records a new
 * instance of the template with its position, destination, type and colour. CurrentCount is both
 * the number released so far and the index of the next list entry, so enemies come out in list
 * order.
 */
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyCleanupData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnEntityData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnPositionData.h"
#include "Scripts/Ecs/Components/Enemies/EnemySpawnerTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTypeData.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"

namespace Quillbarrow::Systems::Enemies {

using namespace Components::Enemies;
using namespace Components::Generals;
using Engine::Ecs::LocalTransform;

// A paused spawner does not match, so its timer and count stay as they are until play goes on.
void EnemySpawnSystem::OnCreate() {
    _entityQuery = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<EnemyTag>());
    _spawners = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<EnemySpawnerTag, EnemySpawnPositionData, EnemySpawnData, RandomData,
                     EnemySpawnEntityData, EnemySpawnDataBuffer, PlayStateTag>()
            .WithDisabled<PauseStateTag>());
}

void EnemySpawnSystem::OnUpdate() {
    // Taken once before the loop, so an enemy released below counts from a later update on.
    const int totalEnemyCount = static_cast<int>(_entityQuery.CalculateEntityCount());
    const float deltaTime = DeltaTime();
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _spawners.ForEach<EnemySpawnPositionData, EnemySpawnData, RandomData, EnemySpawnEntityData,
                      EnemySpawnDataBuffer>([&](Engine::Ecs::Entity,
                                                const EnemySpawnPositionData& lines,
                                                EnemySpawnData& spawn, RandomData& random,
                                                const EnemySpawnEntityData& enemyTemplate,
                                                Engine::Ecs::DynamicBuffer<EnemySpawnDataBuffer>
                                                    list) {
        // The list bounds the count too, whatever MaxCount says.
        if (list.IsEmpty() || spawn.CurrentCount >= spawn.MaxCount ||
            spawn.CurrentCount >= static_cast<int>(list.Length())) {
            // The timer stands still as well while the list is empty or once the wave is used up.
            return;
        }
        spawn.CurrentTime += deltaTime;
        // With a target of 5, a count of 4 picks the wave's own interval and a count of 5 picks
        // MaxTimeWithoutTarget. The choice is made again each frame against the same timer, so a
        // drop below the target can release an enemy at once if the time already counted covers
        // the new interval.
        const float interval = totalEnemyCount < spawn.TargetEnemyCount
                                   ? spawn.MaxTimeWithTarget
                                   : spawn.MaxTimeWithoutTarget;
        if (spawn.CurrentTime < interval) {
            return;
        }
        spawn.CurrentTime = 0.0f;
        const float x = random.Random.NextFloat(-SpawnHalfWidth, SpawnHalfWidth);
        const EnemySpawnDataBuffer& next = list[static_cast<std::size_t>(spawn.CurrentCount)];
        const Engine::Ecs::Entity enemy = commands.Instantiate(enemyTemplate.Entity);
        commands.SetComponent(enemy, LocalTransform::FromPosition({x, lines.SpawnYPosition, 0.0f}));
        commands.AddComponent(enemy, EnemyCleanupData{false});
        // The tag has to be added before it can be disabled.
        commands.AddComponent<DestroyTag>(enemy);
        commands.SetComponentEnabled<DestroyTag>(enemy, false);
        commands.SetComponent(enemy, EnemyTypeData{next.EnemyType, next.ColorName});
        commands.SetComponent(enemy, DestinationData{{x, lines.EndYPosition, 0.0f}});
        // Moves on only after the entry was read: at CurrentCount 2 this enemy came from list[2],
        // and the next one comes from list[3].
        ++spawn.CurrentCount;
    });
}

}  // namespace Quillbarrow::Systems::Enemies
