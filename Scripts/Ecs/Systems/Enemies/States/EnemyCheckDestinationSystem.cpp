/*
 * Ends the walk of an enemy that has come within reach of its destination. It scans the walking
 * enemies in blocks and swaps the Move tag for the Attack tag where the distance test holds. The
 * test is the one EnemyIdleStateSystem and EnemyAttackSystem use; with a looser one here, enemies
 * would enter Attack only to be sent back to Idle.
 */
#include "Scripts/Ecs/Systems/Enemies/States/EnemyCheckDestinationSystem.h"

#include <cstdint>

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

// MoveStateTag is not part of the query: an enemy counts as walking when Attack, Dying and Idle
// are all off. MoveData must be present, though the update does not read it.
void EnemyCheckDestinationSystem::OnCreate() {
    _walking = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<LocalTransform, DestinationData, MoveData, EnemyTag, EnemyAttackData,
                     PlayStateTag, EnemyAnimationStateData>()
            .WithDisabled<AttackStateTag, DyingStateTag, IdleStateTag, PauseStateTag>());
}

void EnemyCheckDestinationSystem::OnUpdate() {
    Engine::Ecs::EntityCommandBuffer& commands = CommandBuffer();
    // By blocks: the state bits are read a column at a time; few rows arrive in a frame.
    _walking.ForEachBlock<Engine::Ecs::Entity, LocalTransform, DestinationData, EnemyAttackData,
                          EnemyAnimationStateData>(
        [&commands](std::size_t count, const std::uint8_t* passes,
                    const Engine::Ecs::Entity* entities, const LocalTransform* transforms,
                    const DestinationData* destinations, const EnemyAttackData* attacks,
                    EnemyAnimationStateData* animations) {
            for (std::size_t i = 0; i < count; ++i) {
                // The passes check comes first, so no distance is worked out for rows outside the
                // query.
                if (passes[i] == 0 ||
                    !EnemyReach::IsWithin(transforms[i].Position, destinations[i].Destination,
                                          attacks[i].AttackDistance)) {
                    continue;
                }
                // Both tags have to change together, because EnemyAttackSystem asks for Move to be
                // off and would pass over an enemy that had both on.
                commands.SetComponentEnabled<AttackStateTag>(entities[i], true);
                commands.SetComponentEnabled<MoveStateTag>(entities[i], false);
                // The Attack animation state is set by EnemyAttackSystem at the strike itself, so
                // the enemy shows Idle while its attack timer runs.
                animations[i].EnemyAnimationState = Enums::EnemyAnimationState::Idle;
            }
        });
}

}  // namespace Quillbarrow::Systems::Enemies::States
