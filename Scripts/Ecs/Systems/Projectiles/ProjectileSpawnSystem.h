#pragma once

#include "Engine/Ecs/EntityQuery.h"
#include "Engine/Ecs/SystemBase.h"

namespace Quillbarrow::Components::Projectiles {
struct ProjectileSpawnDataBuffer;
}

namespace Quillbarrow::Systems::Projectiles {

// Instantiates one projectile per spawn request of a playing spawner, in request order, with
// the tags of its movement and attack modes (the first true flag of each wins), then empties the
// requests. A paused spawner keeps its requests for the first frame of play.
class ProjectileSpawnSystem final : public Engine::Ecs::SystemBase {
protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Spawn(Engine::Ecs::Entity projectileTemplate,
               const Components::Projectiles::ProjectileSpawnDataBuffer& request);
    void AddMovement(Engine::Ecs::Entity projectile,
                     const Components::Projectiles::ProjectileSpawnDataBuffer& request);
    void AddAttack(Engine::Ecs::Entity projectile,
                   const Components::Projectiles::ProjectileSpawnDataBuffer& request);

    Engine::Ecs::EntityQuery _spawners;
};

}  // namespace Quillbarrow::Systems::Projectiles
