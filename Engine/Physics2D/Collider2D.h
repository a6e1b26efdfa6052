#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Math/Float2.h"
#include "Engine/Physics2D/WorldShape2D.h"

namespace Quillbarrow::Engine {

// Base of the 2D colliders. A collider takes part in queries and trigger checks while it is
// enabled and its object active; it then sits in the physics module's list, in the order it
// was enabled. Its shape follows its object's transform (position, rotation, scale) plus an
// offset in the object's local space.
class Collider2D : public Component {
public:
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    [[nodiscard]] Float2 Offset() const { return _offset; }
    void SetOffset(Float2 offset) { _offset = offset; }
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    [[nodiscard]] virtual WorldShape2D WorldShape() const = 0;
    [[nodiscard]] bool OverlapPoint(Float2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] WorldShape2D Placed(WorldShape2D::Kind kind) const;

private:
    int _layer = 0;
    Float2 _offset;
    bool _isTrigger = false;
};

}  // namespace Quillbarrow::Engine
