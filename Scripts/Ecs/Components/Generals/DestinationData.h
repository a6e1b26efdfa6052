#pragma once

#include "Engine/Math/Float3.h"

namespace Quillbarrow::Components::Generals {

// Where an enemy walks to, where a targeting projectile flies to, or a direct projectile's unit
// flight direction.
struct DestinationData {
    Engine::Float3 Destination{};
};

}  // namespace Quillbarrow::Components::Generals
