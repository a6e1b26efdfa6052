#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Math/Float2.h"
#include "Engine/Render/SpriteDefinition.h"

namespace Quillbarrow::Engine {

// Signed distance, in pixels, from a point to one shape layer's edge: negative inside. Asked
// once a pixel, so the simple shapes are inline.
class ShapeDistance {
public:
    explicit ShapeDistance(const ShapeLayer& layer, float imageWidth, float imageHeight);

    [[nodiscard]] float At(Float2 p) const {
        switch (_kind) {
            case ShapeKind::Rect:
            case ShapeKind::RoundedRect:
                return Box(p);
            case ShapeKind::Circle:
                return Ellipse(p);
            case ShapeKind::Ring:
                return std::abs(Ellipse(p) + _thickness * 0.5f) - _thickness * 0.5f;
            default:
                return Polygon(p);
        }
    }
    // Whether, along a row, the distance only grows with a point's distance from the shape's
    // centre column.
    [[nodiscard]] bool GrowsFromCentreColumn() const {
        return _kind == ShapeKind::Rect || _kind == ShapeKind::RoundedRect ||
               _kind == ShapeKind::Circle;
    }
    // The layer's box, which its gradients span.
    [[nodiscard]] Float2 Min() const { return _min; }
    [[nodiscard]] Float2 Max() const { return _max; }
    // Where the shape itself lies within that box, to limit the pixels visited: an outline's
    // own points may fill only part of its layer.
    [[nodiscard]] Float2 ReachMin() const { return _reachMin; }
    [[nodiscard]] Float2 ReachMax() const { return _reachMax; }

private:
    [[nodiscard]] float Box(Float2 p) const {
        const Float2 q{std::abs(p.x - _center.x) - _half.x + _radius,
                       std::abs(p.y - _center.y) - _half.y + _radius};
        const Float2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - _radius;
    }
    [[nodiscard]] float Ellipse(Float2 p) const {
        if (_half.x <= 0.0f || _half.y <= 0.0f) {
            return 1e9f;
        }
        const Float2 d = p - _center;
        const Float2 unit{d.x / _half.x, d.y / _half.y};
        // Exact for circles, close enough for the gentle ellipses sprites use.
        return (Length(unit) - 1.0f) * std::min(_half.x, _half.y);
    }
    [[nodiscard]] float Polygon(Float2 p) const;

    ShapeKind _kind;
    Float2 _min;
    Float2 _max;
    Float2 _reachMin;
    Float2 _reachMax;
    Float2 _center;
    Float2 _half;
    float _radius = 0.0f;  // corners of a box, held to its half size
    float _thickness;
    std::vector<Float2> _points;  // image pixels
};

}  // namespace Quillbarrow::Engine
