#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Generals/DestinationData.h"
#include "Scripts/Ecs/Components/Generals/MoveData.h"

namespace Quillbarrow::Authorings::Generals {

// Gives the entity a walking speed and a destination.
class MoveAuthoring final : public Engine::Component {
public:
    float MoveSpeed = 2.0f;

    class MoveAuthoringBaker final : public Engine::Ecs::Baker<MoveAuthoring> {
    protected:
        void Bake(const MoveAuthoring& authoring) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent(entity, Components::Generals::MoveData{authoring.MoveSpeed});
            AddComponent(entity, Components::Generals::DestinationData{});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Generals
