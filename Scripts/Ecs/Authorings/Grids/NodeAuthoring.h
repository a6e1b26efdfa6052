#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Grids/NodeData.h"
#include "Scripts/Ecs/Components/Grids/NodeTag.h"

namespace Quillbarrow::Authorings::Grids {

// Marks the board-cell template.
class NodeAuthoring final : public Engine::Component {
public:
    class NodeBaker final : public Engine::Ecs::Baker<NodeAuthoring> {
    protected:
        void Bake(const NodeAuthoring&) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            AddComponent<Components::Grids::NodeTag>(entity);
            AddComponent(entity, Components::Grids::NodeData{});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Grids
