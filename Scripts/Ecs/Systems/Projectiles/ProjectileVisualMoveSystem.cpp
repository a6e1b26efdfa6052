/*
 * Carries entity data over to the visual side: for the entities its query matches, it hands the
 * transform's position and the grid cell index to the controller behind the view reference. The
 * query requires that reference component, which ProjectileVisualSetSystem adds only when it has
 * obtained a view, so a projectile without one is left out by the query itself. The entity's
 * components are only read here.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileVisualMoveSystem.h"

#include "Engine/Ecs/LocalTransform.h"
#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"

namespace Quillbarrow::Systems::Projectiles {

using Components::Generals::EntityGridData;
using Components::Projectiles::ProjectileTag;
using Components::Projectiles::ProjectileVisualReference;
using Engine::Ecs::LocalTransform;

void ProjectileVisualMoveSystem::OnCreate() {
    _projectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc()
            .WithAll<ProjectileTag, LocalTransform, EntityGridData, ProjectileVisualReference>());
}

void ProjectileVisualMoveSystem::OnUpdate() {
    _projectiles.ForEach<LocalTransform, EntityGridData, ProjectileVisualReference>(
        [](Engine::Ecs::Entity, const LocalTransform& transform, const EntityGridData& cell,
           const ProjectileVisualReference& view) {
            // A view destroyed under it (its pool gone with the run) is simply not moved.
            if (Controllers::ProjectileVisualController* controller = view.Reference.Get()) {
                controller->SetPosition(transform.Position, cell.Index);
            }
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
