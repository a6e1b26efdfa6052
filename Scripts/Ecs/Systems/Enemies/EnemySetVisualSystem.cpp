/*
 * Finishes enemies that still carry EnemyWithoutVisualTag. Each update asks the enemy manager for
 * a view and for stats by type and colour, links the view through EnemyVisualReference and
 * overwrites the move, attack, wind-up and health values the entity came with. Removing the tag
 * drops the enemy from the query, so the set-up runs once per enemy.
 */
#include "Scripts/Ecs/Systems/Enemies/EnemySetVisualSystem.h"

#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTypeData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyVisualReference.h"
#include "Scripts/Ecs/Components/Enemies/EnemyWithoutVisualTag.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"

namespace Quillbarrow::Systems::Enemies {

using namespace Components::Enemies;
using Components::Generals::HealthData;
using Components::Generals::MoveData;

// An enemy that lacks one of these components does not match and keeps its tag.
void EnemySetVisualSystem::OnCreate() {
    _newEnemies =
        GetEntityQuery(Engine::Ecs::QueryDesc()
                           .WithAll<EnemyWithoutVisualTag, EnemyTypeData, MoveData, EnemyAttackData,
                                    EnemyAnimationAttackData, HealthData>());
}

void EnemySetVisualSystem::OnUpdate() {
    Managers::EnemyManager* manager = Managers::EnemyManager::Instance();
    // Leaving before a tag is removed keeps the enemies in the query for a later update.
    if (!manager) {
        return;
    }
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _newEnemies
        .ForEach<EnemyTypeData, MoveData, EnemyAttackData, EnemyAnimationAttackData, HealthData>(
            [&](Engine::Ecs::Entity entity, const EnemyTypeData& type, MoveData& move,
                EnemyAttackData& attack, EnemyAnimationAttackData& windUp, HealthData& health) {
                commands.RemoveComponent<EnemyWithoutVisualTag>(entity);
                Controllers::EnemyVisualController* view =
                    manager->CreateAndGetEnemyVisual(type.EnemyType, type.ColorName);
                commands.AddComponent(entity, EnemyVisualReference{view});
                // The stats are copied, so a later change in the manager does not reach an enemy
                // already set up here.
                const Models::EnemyStats stats =
                    manager->GetCurrentEnemyStats(type.EnemyType, type.ColorName);
                move.MoveSpeed = stats.MoveSpeed;
                attack.AttackDistance = stats.AttackDistance;
                // From zero, the first attack has to wait a full interval.
                attack.AttackCurrentDuration = 0.0f;
                attack.AttackMaxDuration = stats.AttackDuration;
                attack.MinDamage = stats.MinDamage;
                attack.MaxDamage = stats.MaxDamage;
                // No hit is pending until EnemyAttackSystem sets CanAttack.
                windUp = EnemyAnimationAttackData{stats.AnimationAttackDuration, 0.0f, false, 0.0f};
                health.CurrentHealth = stats.MaxHealth;
                health.MaxHealth = stats.MaxHealth;
            });
}

}  // namespace Quillbarrow::Systems::Enemies
