/*
 * Carries an object template from an authoring component to an entity: the nested baker reads the
 * authoring and puts the template into a NodeVisualObjectData component.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/Baking/Baker.h"
#include "Scripts/Ecs/Components/Grids/NodeVisualObjectData.h"

namespace Quillbarrow::Authorings::Editors {

// The editor-only look of a board cell.
class NodeEditorAuthoring final : public Engine::Component {
public:
    Engine::ObjectTemplate Template;

    class DrawEditorNodeBaker final : public Engine::Ecs::Baker<NodeEditorAuthoring> {
    protected:
        void Bake(const NodeEditorAuthoring& authoring) const override {
            const Engine::Ecs::Entity entity = GetEntity(Engine::Ecs::TransformUsage::Dynamic);
            // The object template itself is stored, whereas EnemySpawnerBaker turns its template
            // into an entity first.
            AddComponent(entity, Components::Grids::NodeVisualObjectData{authoring.Template});
        }
    };
};

}  // namespace Quillbarrow::Authorings::Editors
