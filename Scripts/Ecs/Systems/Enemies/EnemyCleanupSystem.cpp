#include "Scripts/Ecs/Systems/Enemies/EnemyCleanupSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Ecs/Components/Enemies/EnemyCleanupData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"

namespace Quillbarrow::Systems::Enemies {

using Components::Enemies::EnemyCleanupData;
using Components::Enemies::EnemyVisualReference;
using Engine::Ecs::LocalTransform;

void EnemyCleanupSystem::OnCreate() {
    _withView = GetEntityQuery(Engine::Ecs::QueryDesc()
                                   .WithAll<EnemyCleanupData, EnemyVisualReference>()
                                   .WithNone<LocalTransform>());
    _withoutView = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<EnemyCleanupData>()
                                      .WithNone<EnemyVisualReference, LocalTransform>());
}

void EnemyCleanupSystem::OnUpdate() {
    Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
    if (!manager) {
        return;
    }
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _withView.ForEach<EnemyCleanupData, EnemyVisualReference>(
        [&](Engine::Ecs::Entity husk, const EnemyCleanupData& cleanup,
            const EnemyVisualReference& reference) {
            commands.RemoveComponent<EnemyCleanupData>(husk);
            commands.RemoveComponent<EnemyVisualReference>(husk);
            manager->StartDestroyAndSetEnemyVisual(reference.Value.Get(),
                                                   cleanup.DestroyImmediately);
        });
    // An enemy that never got its view (or whose view went missing) still dies once.
    _withoutView.ForEach<EnemyCleanupData>(
        [&](Engine::Ecs::Entity husk, const EnemyCleanupData& cleanup) {
            commands.RemoveComponent<EnemyCleanupData>(husk);
            manager->StartDestroyAndSetEnemyVisual(nullptr, cleanup.DestroyImmediately);
        });
}

}  // namespace Quillbarrow::Systems::Enemies
