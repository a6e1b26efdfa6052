#pragma once

#include "Engine/Ecs/ComponentSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

// The second root group; systems that name no group land here.
class SimulationSystemGroup final : public ComponentSystemGroup {};

}  // namespace Quillbarrow::Engine::Ecs
