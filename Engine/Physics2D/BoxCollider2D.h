#pragma once

#include "Engine/Physics2D/Collider2D.h"

namespace Quillbarrow::Engine {

// A box of the given size in the object's local units, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    [[nodiscard]] Float2 Size() const { return _size; }
    void SetSize(Float2 size) { _size = size; }

    [[nodiscard]] WorldShape2D WorldShape() const override;

private:
    Float2 _size{1.0f, 1.0f};
};

}  // namespace Quillbarrow::Engine
