/*
 * Sizes the world circle from the local radius and the object's scale, on top of the base class
 * placement.
 */
#include "Engine/Physics2D/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

WorldShape2D CircleCollider2D::WorldShape() const {
    WorldShape2D shape = Placed(WorldShape2D::Kind::Circle);
    const Float3 scale = GetTransform().LossyScale();
    // Scale (-3, 2) with radius 0.5 gives 1.5, so mirroring does not turn the radius negative.
    shape.radius = _radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return shape;
}

}  // namespace Quillbarrow::Engine
