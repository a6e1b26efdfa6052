#pragma once

#include "Engine/Math/Int2.h"

namespace Quillbarrow::Components::Generals {

// The grid cell the entity stands in.
struct EntityGridData {
    Engine::Int2 Index{};
};

}  // namespace Quillbarrow::Components::Generals
