/*
 * Forwards a point query to the current physics module, returning null without a module or a hit.
 */
#include "Engine/Physics2D/Physics2D.h"

#include "Engine/Physics2D/Physics2DModule.h"

namespace Quillbarrow::Engine {

Collider2D* Physics2D::OverlapPoint(Float2 point, LayerMask mask) {
    const Physics2DModule* physics = Physics2DModule::Find();
    return physics ? physics->OverlapPoint(point, mask) : nullptr;
}

}  // namespace Quillbarrow::Engine
