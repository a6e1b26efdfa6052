#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Generals/HealthData.h"
#include "Scripts/Ecs/Components/Generals/TakeDamageBuffer.h"

namespace Quillbarrow::Authorings::Generals {

// Gives the entity health and a damage buffer.
class HealthAuthoring final : public Engine::Component {
public:
    class HealthBaker final : public Engine::Ecs::Baker<HealthAuthoring> {
    protected:
        void Bake(const HealthAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Generals::HealthData{0.0f, 0.0f});
            AddBuffer<Components::Generals::TakeDamageBuffer>(entity);
        }
    };
};

}  // namespace Quillbarrow::Authorings::Generals
