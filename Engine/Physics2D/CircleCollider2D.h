#pragma once

#include "Engine/Physics2D/Collider2D.h"

namespace Quillbarrow::Engine {

// A circle around the offset; its radius grows with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    [[nodiscard]] WorldShape2D WorldShape() const override;

private:
    float _radius = 0.5f;
};

}  // namespace Quillbarrow::Engine
