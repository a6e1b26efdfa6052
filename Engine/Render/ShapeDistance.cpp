/*
 * Prepares one shape layer for distance queries and answers them for shapes made of points. The
 * constructor resolves the layer's bounds to image pixels, scales the unit outline into them and
 * records how far the points reach. Polygon then measures against those stored points and takes
 * the sign from a crossing count.
 */
#include "Engine/Render/ShapeDistance.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Symbols.h"

namespace Quillbarrow::Engine {

namespace {
std::vector<Float2> UnitOutline(const ShapeLayer& layer) {
    switch (layer.kind) {
        case ShapeKind::Polygon:
            return layer.polygon;
        case ShapeKind::Star:
            return Symbols::Star(layer.points, layer.innerRatio);
        case ShapeKind::Symbol:
            return Symbols::Outline(layer.symbol).value_or(std::vector<Float2>{});
        default:
            return {};
    }
}
}  // namespace

ShapeDistance::ShapeDistance(const ShapeLayer& layer, float imageWidth, float imageHeight)
    : _kind(layer.kind), _thickness(layer.thickness) {
    // A negative size runs to the image's edge: x 10 in an image 64 wide gives a width of 54.
    const float width = layer.width < 0.0f ? imageWidth - layer.x : layer.width;
    const float height = layer.height < 0.0f ? imageHeight - layer.y : layer.height;
    _min = {layer.x, layer.y};
    _max = {layer.x + width, layer.y + height};
    _center = (_min + _max) * 0.5f;
    _half = (_max - _min) * 0.5f;
    const float corner = _kind == ShapeKind::RoundedRect ? layer.cornerRadius : 0.0f;
    _radius = std::clamp(corner, 0.0f, std::min(_half.x, _half.y));
    for (Float2 unit : UnitOutline(layer)) {
        _points.push_back({_min.x + unit.x * width, _min.y + unit.y * height});
    }
    _reachMin = _min;
    _reachMax = _max;
    // Shapes made of points take the bounds of those points, which may also stick out of the
    // layer's box; the others keep the box.
    if (!_points.empty()) {
        _reachMin = _reachMax = _points.front();
        for (const Float2 point : _points) {
            _reachMin = {std::min(_reachMin.x, point.x), std::min(_reachMin.y, point.y)};
            _reachMax = {std::max(_reachMax.x, point.x), std::max(_reachMax.y, point.y)};
        }
    }
}

float ShapeDistance::Polygon(Float2 p) const {
    const std::size_t count = _points.size();
    // Fewer than three points enclose nothing, so the answer is a distance far outside.
    if (count < 3) {
        return 1e9f;
    }
    float best = DistanceSquared(p, _points[0]);
    bool inside = false;
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const Float2 a = _points[i];
        const Float2 b = _points[j];
        const Float2 edge = b - a;
        const Float2 toPoint = p - a;
        const float lengthSquared = LengthSquared(edge);
        // The nearest spot on the edge as a fraction from a to b, held to its ends. An edge of no
        // length takes 0, which avoids dividing by zero.
        const float t =
            lengthSquared > 0.0f ? std::clamp(Dot(toPoint, edge) / lengthSquared, 0.0f, 1.0f) : 0;
        best = std::min(best, LengthSquared(toPoint - edge * t));
        // Even-odd crossing test for the sign.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    // Distances stay squared until here, so one root is enough. For a 10 by 10 square with a
    // corner at the origin, the point (2, 5) has one edge crossing to its right, so it is inside
    // and gives -2.
    const float distance = std::sqrt(best);
    return inside ? -distance : distance;
}

}  // namespace Quillbarrow::Engine
