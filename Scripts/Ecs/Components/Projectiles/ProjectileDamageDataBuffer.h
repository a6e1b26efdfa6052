#pragma once

#include "Engine/Ecs/ComponentKind.h"
#include "Engine/Math/Float3.h"
#include "Scripts/Concretes/Enums/ProjectileName.h"

namespace Quillbarrow::Components::Projectiles {

// One hit-effect request of this frame.
struct ProjectileDamageDataBuffer {
    static constexpr Engine::Ecs::ComponentKind Kind = Engine::Ecs::ComponentKind::Buffer;

    Enums::ProjectileName ProjectileName = Enums::ProjectileName::None;
    Engine::Float3 Position{};
};

}  // namespace Quillbarrow::Components::Projectiles
