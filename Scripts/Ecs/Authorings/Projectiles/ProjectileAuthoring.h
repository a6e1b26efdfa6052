#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileDamageDataBuffer.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileLifeTimeData.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileTag.h"
#include "Scripts/Ecs/Components/Projectiles/ProjectileVisualInitTag.h"

namespace Quillbarrow::Authorings::Projectiles {

// The projectile template: its data, lifetime and hit-effect requests.
class ProjectileAuthoring final : public Engine::Component {
public:
    class ProjectileBaker final : public Engine::Ecs::Baker<ProjectileAuthoring> {
    protected:
        void Bake(const ProjectileAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent<Components::Projectiles::ProjectileTag>(entity);
            AddComponent(entity, Components::Projectiles::ProjectileData{});
            AddComponent<Components::Projectiles::ProjectileVisualInitTag>(entity);
            AddComponent(entity, Components::Projectiles::ProjectileLifeTimeData{0.0f, 5.0f});
            AddBuffer<Components::Projectiles::ProjectileDamageDataBuffer>(entity);
        }
    };
};

}  // namespace Quillbarrow::Authorings::Projectiles
