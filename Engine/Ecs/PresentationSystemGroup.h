#pragma once

#include "Engine/Ecs/ComponentSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

// The last root group: views follow the world, then entities are destroyed and cleaned up.
class PresentationSystemGroup final : public ComponentSystemGroup {};

}  // namespace Quillbarrow::Engine::Ecs
