#pragma once

#include <vector>

#include "Engine/Math/Float2.h"
#include "Engine/Render/SpriteDefinition.h"

namespace Quillbarrow::Engine {

// Signed distance, in pixels, from a point to one shape layer's edge: negative inside.
class ShapeDistance {
public:
    explicit ShapeDistance(const ShapeLayer& layer, float imageWidth, float imageHeight);

    [[nodiscard]] float At(Float2 p) const;
    // Where the shape lies, to limit the pixels visited and to map gradients.
    [[nodiscard]] Float2 Min() const { return _min; }
    [[nodiscard]] Float2 Max() const { return _max; }

private:
    [[nodiscard]] float Box(Float2 p, float radius) const;
    [[nodiscard]] float Ellipse(Float2 p) const;
    [[nodiscard]] float Polygon(Float2 p) const;

    ShapeKind _kind;
    Float2 _min;
    Float2 _max;
    float _cornerRadius;
    float _thickness;
    std::vector<Float2> _points;  // image pixels
};

}  // namespace Quillbarrow::Engine
