#include "Scripts/Ecs/Systems/Enemies/States/EnemyCheckDestinationSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyTag.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyReach.h"

namespace Quillbarrow::Systems::Enemies::States {

using namespace Components::Enemies;
using namespace Components::Enemies::States;
using Components::Generals::DestinationData;
using Components::Generals::MoveData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Engine::Ecs::LocalTransform;

void EnemyCheckDestinationSystem::OnCreate() {
    _walking = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<LocalTransform, DestinationData, MoveData, EnemyTag, EnemyAttackData,
                     PlayStateTag, EnemyAnimationStateData>()
            .WithDisabled<AttackStateTag, DyingStateTag, IdleStateTag, PauseStateTag>());
}

void EnemyCheckDestinationSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    _walking.ForEach<LocalTransform, DestinationData, EnemyAttackData, EnemyAnimationStateData>(
        [&](Engine::Ecs::Entity entity, const LocalTransform& transform,
            const DestinationData& destination, const EnemyAttackData& attack,
            EnemyAnimationStateData& animation) {
            if (!EnemyReach::IsWithin(transform.Position, destination.Destination,
                                      attack.AttackDistance)) {
                return;
            }
            commands.SetComponentEnabled<AttackStateTag>(entity, true);
            commands.SetComponentEnabled<MoveStateTag>(entity, false);
            animation.EnemyAnimationState = Enums::EnemyAnimationState::Idle;
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
