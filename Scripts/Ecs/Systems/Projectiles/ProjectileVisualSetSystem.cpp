/*
 * Gives a new projectile its view: the init tag selects the entity, the manager is asked for a
 * view by projectile name, and the result is stored in the component that
 * ProjectileVisualMoveSystem's query requires.
 */
#include "Scripts/Ecs/Systems/Projectiles/ProjectileVisualSetSystem.h"

#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"
#include "Scripts/Concretes/Managers/ProjectileManager.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualReference.h"

namespace Quillbarrow::Systems::Projectiles {

using namespace Components::Projectiles;

void ProjectileVisualSetSystem::OnCreate() {
    _newProjectiles = GetEntityQuery(
        Engine::Ecs::QueryDesc().WithAll<ProjectileTag, ProjectileData, ProjectileVisualInitTag>());
}

void ProjectileVisualSetSystem::OnUpdate() {
    Managers::ProjectileManager* manager = Managers::ProjectileManager::Instance();
    _newProjectiles.ForEach<ProjectileData>(
        [&](Engine::Ecs::Entity entity, const ProjectileData& data) {
            // The tag goes whether or not a view is found, so a name without a view is tried once
            // and not on every frame. Both changes are queued, because the query is still being
            // walked.
            CommandBuffer().RemoveComponent<ProjectileVisualInitTag>(entity);
            Controllers::ProjectileVisualController* view =
                manager ? manager->CreateAndGet(data.ProjectileName) : nullptr;
            if (view) {
                CommandBuffer().AddComponent(entity, ProjectileVisualReference{view});
            }
        });
}

}  // namespace Quillbarrow::Systems::Projectiles
