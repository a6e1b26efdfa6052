#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Generals/InitStateTag.h"

namespace Quillbarrow::Authorings::Generals {

// Lets the entity take part in play and pause.
class StateListenerAuthoring final : public Engine::Component {
public:
    class StateAuthoringBaker final : public Engine::Ecs::Baker<StateListenerAuthoring> {
    protected:
        void Bake(const StateListenerAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent<Components::Generals::InitStateTag>(entity);
        }
    };
};

}  // namespace Quillbarrow::Authorings::Generals
