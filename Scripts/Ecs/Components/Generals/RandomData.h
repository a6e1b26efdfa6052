#pragma once

#include "Engine/Math/Random.h"

namespace Quillbarrow::Components::Generals {

// The entity's own random generator.
struct RandomData {
    Engine::Random Random{};
};

}  // namespace Quillbarrow::Components::Generals
