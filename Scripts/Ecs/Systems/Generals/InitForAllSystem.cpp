/*
 * Finds entities that have InitStateTag but neither state tag enabled, and adds both. Afterwards
 * GameServiceSystem disables one of the two, and the one left enabled keeps the entity out of this
 * query from then on.
 */
#include "Scripts/Ecs/Systems/Generals/InitForAllSystem.h"

#include "Scripts/Ecs/Components/Generals/InitStateTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"

namespace Quillbarrow::Systems::Generals {

using Components::Generals::InitStateTag;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;

void InitForAllSystem::OnCreate() {
    _newEntities = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<InitStateTag>()
                                      .WithAbsentOrDisabled<PlayStateTag, PauseStateTag>());
}

void InitForAllSystem::OnUpdate() {
    _newEntities.ForEach<>([&](Engine::Ecs::Entity entity) {
        CommandBuffer().AddComponent<PlayStateTag>(entity);
        CommandBuffer().AddComponent<PauseStateTag>(entity);
    });
}

}  // namespace Quillbarrow::Systems::Generals
