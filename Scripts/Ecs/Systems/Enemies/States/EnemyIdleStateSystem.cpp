#include "Scripts/Ecs/Systems/Enemies/States/EnemyIdleStateSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyReach.h"

namespace Quillbarrow::Systems::Enemies::States {

using namespace Components::Enemies;
using namespace Components::Enemies::States;
using Components::Generals::DestinationData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Engine::Ecs::LocalTransform;
using Enums::EnemyAnimationState;

void EnemyIdleStateSystem::OnCreate() {
    _idle = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<IdleStateTag, LocalTransform, DestinationData, EnemyAttackData, PlayStateTag,
                     EnemyAnimationStateData>()
            .WithDisabled<AttackStateTag, DyingStateTag, MoveStateTag, PauseStateTag>());
}

void EnemyIdleStateSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _idle.ForEach<LocalTransform, DestinationData, EnemyAttackData, EnemyAnimationStateData>(
        [&](Engine::Ecs::Entity entity, const LocalTransform& transform,
            const DestinationData& destination, const EnemyAttackData& attack,
            EnemyAnimationStateData& animation) {
            if (EnemyReach::IsWithin(transform.Position, destination.Destination,
                                     attack.AttackDistance)) {
                commands.SetComponentEnabled<AttackStateTag>(entity, true);
                animation.EnemyAnimationState = EnemyAnimationState::Idle;
            } else {
                commands.SetComponentEnabled<MoveStateTag>(entity, true);
                animation.EnemyAnimationState = EnemyAnimationState::Move;
            }
            commands.SetComponentEnabled<IdleStateTag>(entity, false);
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
