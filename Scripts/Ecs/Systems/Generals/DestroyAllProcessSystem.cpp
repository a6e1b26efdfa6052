/*
 * Turns the destroy-all flag, which GameServiceSystem raises, into an enabled DestroyTag, which
 * DestroySystem acts on.
 */
#include "Scripts/Ecs/Systems/Generals/DestroyAllProcessSystem.h"

#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"
#include "Scripts/Ecs/Components/Generals/DestroyTag.h"

namespace Quillbarrow::Systems::Generals {

using Components::Generals::DestroyStateAllData;
using Components::Generals::DestroyTag;

void DestroyAllProcessSystem::OnCreate() {
    _flagged = GetEntityQuery(Engine::Ecs::QueryDesc().WithAll<DestroyStateAllData>());
}

void DestroyAllProcessSystem::OnUpdate() {
    _flagged.ForEach<DestroyStateAllData>(
        [&](Engine::Ecs::Entity entity, const DestroyStateAllData& destroyAll) {
            // Carriers whose flag is still false also match the query, so the value has to be
            // tested here. The tag is only enabled, not added, and the flag is left as it is.
            if (destroyAll.Value) {
                CommandBuffer().SetComponentEnabled<DestroyTag>(entity, true);
            }
        });
}

}  // namespace Quillbarrow::Systems::Generals
