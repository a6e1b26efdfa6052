/*
 * Puts new enemies into the state cycle that the Idle, Move and Attack systems run. It finds
 * enemies with no state tag enabled, adds the five tags and leaves them in Idle, from where
 * EnemyIdleStateSystem sends them on.
 */
#include "Scripts/Ecs/Systems/Enemies/States/EnemyInitStateSystem.h"

#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DamagedStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"

namespace Quillbarrow::Systems::Enemies::States {

using namespace Components::Enemies;
using namespace Components::Enemies::States;

// Absent or disabled covers an enemy that has no tags yet. Once Idle is on the enemy stops
// matching, which keeps the set-up from repeating.
void EnemyInitStateSystem::OnCreate() {
    _newEnemies =
        GetEntityQuery(Engine::Ecs::QueryDesc()
                           .WithAll<EnemyTag, EnemyAnimationStateData>()
                           .WithAbsentOrDisabled<AttackStateTag, DamagedStateTag, DyingStateTag,
                                                 IdleStateTag, MoveStateTag>());
}

void EnemyInitStateSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _newEnemies.ForEach<EnemyAnimationStateData>(
        [&](Engine::Ecs::Entity entity, EnemyAnimationStateData& animation) {
            commands.AddComponent<AttackStateTag>(entity);
            commands.AddComponent<DamagedStateTag>(entity);
            commands.AddComponent<DyingStateTag>(entity);
            commands.AddComponent<IdleStateTag>(entity);
            commands.AddComponent<MoveStateTag>(entity);
            // An added tag starts enabled, so four are switched off after the adds, and Idle needs
            // no call of its own.
            commands.SetComponentEnabled<AttackStateTag>(entity, false);
            commands.SetComponentEnabled<DamagedStateTag>(entity, false);
            commands.SetComponentEnabled<DyingStateTag>(entity, false);
            commands.SetComponentEnabled<MoveStateTag>(entity, false);
            // Written in place so that the shown state agrees with the Idle tag from the start.
            animation.EnemyAnimationState = Enums::EnemyAnimationState::Idle;
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
