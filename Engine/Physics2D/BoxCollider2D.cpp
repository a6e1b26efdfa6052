/*
 * Sizes the world box from the local size and the object's scale, on top of the base class
 * placement.
 */
#include "Engine/Physics2D/BoxCollider2D.h"

#include <cmath>

#include "Engine/Core/GameObject.h"

namespace Quillbarrow::Engine {

WorldShape2D BoxCollider2D::WorldShape() const {
    WorldShape2D shape = Placed(WorldShape2D::Kind::Box);
    const Float3 scale = GetTransform().LossyScale();
    // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives half extent 3.
    shape.halfExtents = {std::abs(_size.x * scale.x) * 0.5f, std::abs(_size.y * scale.y) * 0.5f};
    return shape;
}

}  // namespace Quillbarrow::Engine
