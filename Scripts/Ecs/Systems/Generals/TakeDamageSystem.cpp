/*
 * Drains each entity's hit buffer into its health and enables DestroyTag when nothing is left. It
 * has no play or pause condition in its query.
 */
#include "Scripts/Ecs/Systems/Generals/TakeDamageSystem.h"

#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"

namespace Quillbarrow::Systems::Generals {

using Components::Generals::DestroyTag;
using Components::Generals::HealthData;
using Components::Generals::TakeDamageBuffer;

void TakeDamageSystem::OnCreate() {
    _damaged = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<HealthData, TakeDamageBuffer>());
}

void TakeDamageSystem::OnUpdate() {
    _damaged.ForEach<HealthData, TakeDamageBuffer>(
        [&](Engine::Ecs::Entity entity, HealthData& health,
            Engine::Ecs::DynamicBuffer<TakeDamageBuffer> hits) {
            // Without hits the entity is skipped whole, so health that is already at zero for
            // another reason does not mark it here.
            if (hits.IsEmpty()) {
                return;
            }
            // Health is not clamped: 10 with hits of 4 and 7 goes to 6 and then -1, and the entity
            // is marked.
            for (const TakeDamageBuffer& hit : hits) {
                health.CurrentHealth = health.CurrentHealth - hit.Damage;
            }
            // A health that is not a number compares false and is not marked.
            if (health.CurrentHealth <= 0.0f) {
                CommandBuffer().SetComponentEnabled<DestroyTag>(entity, true);
            }
            // Emptied after use, or the same hits would be taken off again on the next update.
            hits.Clear();
        });
}

}  // namespace Quillbarrow::Systems::Generals
