/*
 * Finishes off projectiles that have been destroyed but still carry ProjectileCleanupTag. Two
 * queries split these husks by whether they hold a ProjectileVisualReference: the first group
 * hands its view to ProjectileManager, the second has none to hand over. Both queue the removal of
 * the very components their query matches on, so a handled husk does not match again.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileCleanUpSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"
#include "Scripts/Concretes/Managers/ProjectileManager.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileCleanupTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Projectiles::ProjectileCleanupTag;
using Components::Projectiles::ProjectileVisualReference;
using Engine::Ecs::LocalTransform;

void ProjectileCleanUpSystem::OnCreate() {
    // A missing LocalTransform is what tells a husk from a live projectile, which gets one at its
    // spawn.
    _withView = GetEntityQuery(Engine::Ecs::QueryDesc()
                                   .WithAll<ProjectileCleanupTag, ProjectileVisualReference>()
                                   .WithNone<LocalTransform>());
    _withoutView = GetEntityQuery(Engine::Ecs::QueryDesc()
                                      .WithAll<ProjectileCleanupTag>()
                                      .WithNone<LocalTransform, ProjectileVisualReference>());
}

void ProjectileCleanUpSystem::OnUpdate() {
    _withView.ForEach<ProjectileVisualReference>(
        [&](Engine::Ecs::Entity husk, const ProjectileVisualReference& view) {
            CommandBuffer().RemoveComponent<ProjectileCleanupTag>(husk);
            CommandBuffer().RemoveComponent<ProjectileVisualReference>(husk);
            // The reference may yield no controller; the husk then still loses its components and
            // only the hand-over is skipped.
            if (Controllers::ProjectileVisualController* controller = view.Reference.Get()) {
                Managers::ProjectileManager::SetAndDestroy(*controller);
            }
        });
    _withoutView.ForEach<>([&](Engine::Ecs::Entity husk) {
        CommandBuffer().RemoveComponent<ProjectileCleanupTag>(husk);
    });
}

}  // namespace Quillbarrow::Systems::Projectiles
