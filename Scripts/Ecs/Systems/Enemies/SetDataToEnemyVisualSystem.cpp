/*
 * Carries data one way, from the enemy's components to the view linked by EnemyVisualReference;
 * nothing is read back from the view. An enemy takes part once EnemySetVisualSystem has added that
 * reference.
 */
#include "Scripts/Ecs/Systems/Enemies/SetDataToEnemyVisualSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"

namespace Quillbarrow::Systems::Enemies {

using namespace Components::Enemies;
using Components::Generals::EntityGridData;
using Components::Generals::HealthData;
using Engine::Ecs::LocalTransform;

// The query names no play or pause tag, so views are also refreshed while the game is paused.
void SetDataToEnemyVisualSystem::OnCreate() {
    _enemies = GetEntityQuery(Engine::Ecs::QueryDesc()
                                  .WithAll<EnemyTag, EnemyAnimationStateData, LocalTransform,
                                           EntityGridData, HealthData, EnemyVisualReference>());
}

void SetDataToEnemyVisualSystem::OnUpdate() {
    _enemies.ForEach<EnemyAnimationStateData, LocalTransform, EntityGridData, HealthData,
                     EnemyVisualReference>(
        [](Engine::Ecs::Entity, const EnemyAnimationStateData& animation,
           const LocalTransform& transform, const EntityGridData& cell, const HealthData& health,
           const EnemyVisualReference& reference) {
            Controllers::EnemyVisualController* view = reference.Value.Get();
            // A reference can hold no view; that enemy is skipped and the others are still
            // updated.
            if (!view) {
                return;
            }
            // The values are sent without a comparison with the last ones, so a view receives the
            // same data again when nothing has changed.
            view->SetNewPosition(transform.Position, cell.Index);
            view->SetState(animation.EnemyAnimationState);
            view->SetHealthData(health.CurrentHealth, health.MaxHealth);
        });
}

}  // namespace Quillbarrow::Systems::Enemies
