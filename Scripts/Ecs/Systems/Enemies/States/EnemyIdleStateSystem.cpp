/*
 * Picks the next state for enemies in Idle, the point where the state cycle starts and to which it
 * returns. EnemyInitStateSystem puts new enemies here, and EnemyAttackSystem sends them back after
 * a strike or when they are out of reach. A matching enemy is sent on in the same update, so Idle
 * is a short stop between states and not a wait.
 */
#include "Scripts/Ecs/Systems/Enemies/States/EnemyIdleStateSystem.h"

#include <cstdint>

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

// Attack, Dying and Move must be off, so an enemy that is already on its way or dying is not sent
// on from here. A paused enemy stays in Idle until play goes on.
void EnemyIdleStateSystem::OnCreate() {
    _idle = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<IdleStateTag, LocalTransform, DestinationData, EnemyAttackData, PlayStateTag,
                     EnemyAnimationStateData>()
            .WithDisabled<AttackStateTag, DyingStateTag, MoveStateTag, PauseStateTag>());
}

void EnemyIdleStateSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    // By blocks: the state bits are read a column at a time, and most rows are not Idle.
    _idle.ForEachBlock<Engine::Ecs::Entity, LocalTransform, DestinationData, EnemyAttackData,
                       EnemyAnimationStateData>(
        [&commands](std::size_t count, const std::uint8_t* passes,
                    const Engine::Ecs::Entity* entities, const LocalTransform* transforms,
                    const DestinationData* destinations, const EnemyAttackData* attacks,
                    EnemyAnimationStateData* animations) {
            for (std::size_t i = 0; i < count; ++i) {
                if (passes[i] == 0) {
                    continue;
                }
                // The comparison is strict: with an AttackDistance of 1 and a destination exactly
                // 1 unit away, 1 < 1 fails and the enemy walks.
                if (EnemyReach::IsWithin(transforms[i].Position, destinations[i].Destination,
                                         attacks[i].AttackDistance)) {
                    commands.SetComponentEnabled<AttackStateTag>(entities[i], true);
                    // The look stays Idle because the attack timer has yet to run;
                    // EnemyAttackSystem shows Attack at the strike.
                    animations[i].EnemyAnimationState = EnemyAnimationState::Idle;
                } else {
                    commands.SetComponentEnabled<MoveStateTag>(entities[i], true);
                    animations[i].EnemyAnimationState = EnemyAnimationState::Move;
                }
                // Both branches have switched another tag on, so the enemy is left with a state.
                // With all five tags off it would match the query of EnemyInitStateSystem and be
                // set up again as new.
                commands.SetComponentEnabled<IdleStateTag>(entities[i], false);
            }
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
