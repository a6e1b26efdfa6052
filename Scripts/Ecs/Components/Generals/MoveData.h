#pragma once

namespace Quillbarrow::Components::Generals {

// Walking speed in world units per second.
struct MoveData {
    float MoveSpeed = 0.0f;
};

}  // namespace Quillbarrow::Components::Generals
