#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnEntityData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileSpawnTag.h"

namespace Quillbarrow::Authorings::Projectiles {

// The projectile spawner and the template it instantiates.
class ProjectileSpawnerAuthoring final : public Engine::Component {
public:
    Engine::ObjectTemplate Template;

    class ProjectileSpawnerBaker final : public Engine::Ecs::Baker<ProjectileSpawnerAuthoring> {
    protected:
        void Bake(const ProjectileSpawnerAuthoring& authoring) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent<Components::Projectiles::ProjectileSpawnTag>(entity);
            AddBuffer<Components::Projectiles::ProjectileSpawnDataBuffer>(entity);
            const Engine::Ecs::Entity projectile =
                GetEntity(authoring.Template, Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Projectiles::ProjectileSpawnEntityData{projectile});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Projectiles
