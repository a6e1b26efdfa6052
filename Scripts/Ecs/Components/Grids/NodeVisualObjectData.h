#pragma once

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Ecs/ComponentKind.h"

namespace Quillbarrow::Components::Grids {

// The editor-only look of a board cell. No system reads it.
struct NodeVisualObjectData {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Managed;

    Engine::ObjectTemplate NodeVisual{};
};

}  // namespace Quillbarrow::Components::Grids
