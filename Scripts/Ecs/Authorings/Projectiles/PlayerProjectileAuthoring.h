#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Generals/EntityGridData.h"

namespace Quillbarrow::Authorings::Projectiles {

// Gives a player projectile its cell index.
class PlayerProjectileAuthoring final : public Engine::Component {
public:
    class PlayerProjectileBaker final : public Engine::Ecs::Baker<PlayerProjectileAuthoring> {
    protected:
        void Bake(const PlayerProjectileAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Generals::EntityGridData{});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Projectiles
