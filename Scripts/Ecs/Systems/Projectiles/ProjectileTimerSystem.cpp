/*
 * Adds the frame's delta time to the age of the projectiles its query matches and, once an age
 * reaches its limit, queues the enabling of DestroyTag through the command buffer; the entity
 * itself is not removed here.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileTimerSystem.h"

#include "Scripts/Ecs/Components/Generals/DestroyTag.h"
#include "Scripts/Ecs/Components/Generals/PauseStateTag.h"
#include "Scripts/Ecs/Components/Generals/PlayStateTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::DestroyTag;
using Components::Generals::PauseStateTag;
using Components::Generals::PlayStateTag;
using Components::Projectiles::ProjectileLifeTimeData;

void ProjectileTimerSystem::OnCreate() {
    _projectiles = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<ProjectileLifeTimeData, PlayStateTag>()
                                      .WithDisabled<PauseStateTag>());
}

void ProjectileTimerSystem::OnUpdate() {
    const float deltaTime = DeltaTime();
    _projectiles.ForEach<ProjectileLifeTimeData>(
        [&](Engine::Ecs::Entity entity, ProjectileLifeTimeData& life) {
            life.CurrentTime += deltaTime;
            if (life.CurrentTime >= life.MaxTime) {
                // The test above is inclusive: with a MaxTime of 2, an age of exactly 2 expires.
                // Going back to zero keeps the entity from expiring again on the next frame it is
                // matched.
                life.CurrentTime = 0.0f;
                CommandBuffer().SetComponentEnabled<DestroyTag>(entity, true);
            }
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
