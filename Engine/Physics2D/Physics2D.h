#pragma once

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/LayerMask.h"

namespace Quillbarrow::Engine {

// Queries against the current runtime's physics module; without one they find nothing.
class Physics2D {
public:
    [[nodiscard]] static Collider2D* OverlapPoint(Float2 point, LayerMask mask);
};

}  // namespace Quillbarrow::Engine
