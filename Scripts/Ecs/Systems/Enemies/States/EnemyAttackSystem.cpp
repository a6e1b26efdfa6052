/*
 * Decides when an enemy in the Attack state strikes. While the destination is within reach a timer
 * grows to AttackMaxDuration; then the rolled damage goes into EnemyAnimationAttackData, from
 * where EnemyAnimationAttackSystem delivers it to the wall. A strike and a loss of reach both lead
 * to Idle, and EnemyIdleStateSystem then picks Attack or Move again. Data is written in place,
 * while tag changes go through the command buffer.
 */
#include "Scripts/Ecs/Systems/Enemies/States/EnemyAttackSystem.h"

#include <cstdint>

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationAttackData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAnimationStateData.h"
#include "Scripts/Ecs/Components/Enemies/EnemyAttackData.h"
#include "Scripts/Ecs/Components/Enemies/States/AttackStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/DyingStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/IdleStateTag.h"
#include "Scripts/Ecs/Components/Enemies/States/MoveStateTag.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Generals/RandomData.h"
#include "Scripts/Ecs/Systems/Enemies/States/EnemyReach.h"

namespace Quillbarrow::Systems::Enemies::States {

using namespace Components::Enemies;
using namespace Components::Enemies::States;
using Components::Generals::DestinationData;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Components::Generals::RandomData;
using Engine::Ecs::LocalTransform;
using Enums::EnemyAnimationState;

// Attack must be on with Idle, Dying and Move off, so a dying enemy no longer strikes. A paused
// enemy does not match and keeps the time it has counted.
void EnemyAttackSystem::OnCreate() {
    _attacking = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<AttackStateTag, DestinationData, LocalTransform, PlayStateTag, EnemyAttackData,
                     EnemyAnimationStateData, RandomData, EnemyAnimationAttackData>()
            .WithDisabled<IdleStateTag, DyingStateTag, MoveStateTag, PauseStateTag>());
}

void EnemyAttackSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    const auto attackRow = [&](Engine::Ecs::Entity entity, const DestinationData& destination,
                               const LocalTransform& transform, EnemyAttackData& attack,
                               EnemyAnimationStateData& animation, RandomData& random,
                               EnemyAnimationAttackData& windUp) {
        // AttackDistance is compared with the squared distance, so a value of 4 reaches just short
        // of 2 units.
        const bool withinReach = EnemyReach::IsWithin(transform.Position, destination.Destination,
                                                      attack.AttackDistance);
        if (withinReach) {
            attack.AttackCurrentDuration += deltaTime;
            // With an interval of 1.0 and steps of 0.4 the timer reads 0.4, 0.8 and 1.2, so the
            // strike comes on the third update and the extra 0.2 is lost in the reset below.
            if (attack.AttackCurrentDuration < attack.AttackMaxDuration) {
                return;
            }
            const float roll = random.Random.NextFloat();
            // A minimum of 2, a maximum of 6 and a roll of 0.25 give 2 + 4 * 0.25 = 3. Equal
            // bounds give that same damage whatever the roll.
            windUp.RandomDamage = attack.MinDamage + (attack.MaxDamage - attack.MinDamage) * roll;
            windUp.CanAttack = true;
            animation.EnemyAnimationState = EnemyAnimationState::Attack;
        } else {
            animation.EnemyAnimationState = EnemyAnimationState::Idle;
        }
        // Both ways out pass here. Without the reset, leftover time would shorten the wait on the
        // next visit to Attack.
        attack.AttackCurrentDuration = 0.0f;
        // The two switches belong together: with both tags on, neither this query nor the one in
        // EnemyIdleStateSystem would match, as each wants the other's tag off.
        commands.SetComponentEnabled<AttackStateTag>(entity, false);
        commands.SetComponentEnabled<IdleStateTag>(entity, true);
    };
    // By blocks: the state bits are read a column at a time.
    _attacking.ForEachBlock<Engine::Ecs::Entity, DestinationData, LocalTransform, EnemyAttackData,
                            EnemyAnimationStateData, RandomData, EnemyAnimationAttackData>(
        [&](std::size_t count, const std::uint8_t* passes, const Engine::Ecs::Entity* entities,
            const DestinationData* destinations, const LocalTransform* transforms,
            EnemyAttackData* attacks, EnemyAnimationStateData* animations, RandomData* randoms,
            EnemyAnimationAttackData* windUps) {
            for (std::size_t i = 0; i < count; ++i) {
                // A block also contains rows that do not match the query; passes marks the ones
                // that do, and the rest must be left untouched.
                if (passes[i] != 0) {
                    attackRow(entities[i], destinations[i], transforms[i], attacks[i],
                              animations[i], randoms[i], windUps[i]);
                }
            }
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
