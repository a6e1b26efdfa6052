#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Players/PlayerTag.h"

namespace Quillbarrow::Authorings::Players {

// Marks the player's wall.
class WallAuthoring final : public Engine::Component {
public:
    class WallAuthoringBaker final : public Engine::Ecs::Baker<WallAuthoring> {
    protected:
        void Bake(const WallAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent<Components::Players::PlayerTag>(entity);
        }
    };
};

}  // namespace Quillbarrow::Authorings::Players
