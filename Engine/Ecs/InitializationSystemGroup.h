#pragma once

#include "Engine/Ecs/ComponentSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

// The first of the world's three root groups.
class InitializationSystemGroup final : public ComponentSystemGroup {};

}  // namespace Quillbarrow::Engine::Ecs
