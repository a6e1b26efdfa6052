#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Generals/DestroyStateAllData.h"

namespace Quillbarrow::Authorings::Generals {

// Makes the entity one that a stopped battle clears.
class DestroyAllAuthoring final : public Engine::Component {
public:
    class DestroyAllBaker final : public Engine::Ecs::Baker<DestroyAllAuthoring> {
    protected:
        void Bake(const DestroyAllAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Generals::DestroyStateAllData{false});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Generals
