#pragma once

#include "Engine/Ecs/ComponentSystemGroup.h"

namespace Quillbarrow::Engine::Ecs {

// The transform update point inside the simulation group: systems place themselves before or
// after it. Entity transforms already hold world positions, so it has no work of its own.
class TransformSystemGroup final : public ComponentSystemGroup {};

}  // namespace Quillbarrow::Engine::Ecs
