#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Authorings::Editors {

// The editor's label of a board cell. Nothing reads it.
class NodeVisualEditorController final : public Engine::Component {
public:
    Engine::Int2 Index{};
};

}  // namespace Quillbarrow::Authorings::Editors
