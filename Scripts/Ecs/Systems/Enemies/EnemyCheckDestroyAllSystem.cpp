#include "Scripts/Ecs/Systems/Enemies/EnemyCheckDestroyAllSystem.h"

#include "Scripts/Ecs/Components/Enemies/EnemyCleanupData.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"

namespace Quillbarrow::Systems::Enemies {

using Components::Enemies::EnemyCleanupData;
using Components::Generals::DestroyStateAllData;

void EnemyCheckDestroyAllSystem::OnCreate() {
    _enemies =
        GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<DestroyStateAllData, EnemyCleanupData>());
}

void EnemyCheckDestroyAllSystem::OnUpdate() {
    _enemies.ForEach<DestroyStateAllData, EnemyCleanupData>(
        [](Engine::Ecs::Entity, const DestroyStateAllData& destroyAll, EnemyCleanupData& cleanup) {
            if (cleanup.DestroyImmediately != destroyAll.Value) {
                cleanup.DestroyImmediately = destroyAll.Value;
            }
        });
}

}  // namespace Quillbarrow::Systems::Enemies
