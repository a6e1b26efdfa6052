/*
 * Computes which part of a sprite a fill leaves visible, as points for a triangle fan. Straight
 * fills give a box and radial ones a wedge of the unit square. Both begin with the point the
 * triangles share, followed by the outline.
 */
#include "Engine/Backends/Sdl/SdlFillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillbarrow::Engine {

namespace {

std::vector<Float2> Box(float x0, float y0, float x1, float y1) {
    return {{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, {x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

// Where a ray from the centre at the angle (radians, counter-clockwise from +x, y up) leaves
// the unit square, in texture space.
Float2 OnSquare(float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Scales the ray until its longer component is half the square's side. At 45 degrees both are
    // about 0.707, so reach is 0.707 and the point is the corner (1, 0).
    const float reach = 0.5f / std::max(std::abs(c), std::abs(s));
    return {0.5f + c * reach, 0.5f - s * reach};
}

std::vector<Float2> Radial(const SpriteFill& fill) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Origins: bottom, right, top, left.
    static constexpr float StartAngles[] = {-Pi / 2, 0.0f, Pi / 2, Pi};
    const float start = StartAngles[std::clamp(fill.origin, 0, 3)];
    const float sweep = 2.0f * Pi * fill.amount * (fill.clockwise ? -1.0f : 1.0f);
    std::vector<Float2> fan{{0.5f, 0.5f}};
    // Steps of about one degree keep the outline close to the square's corners: a quarter fill
    // takes about 90.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / (Pi / 180))));
    for (int i = 0; i <= steps; ++i) {
        fan.push_back(OnSquare(start + sweep * static_cast<float>(i) / steps));
    }
    return fan;
}

}  // namespace

std::vector<Float2> SdlFillShape::Fan(const SpriteFill& fill) {
    const float a = std::clamp(fill.amount, 0.0f, 1.0f);
    switch (fill.method) {
        case FillMethod::Horizontal:
            return fill.origin == 1 ? Box(1.0f - a, 0.0f, 1.0f, 1.0f) : Box(0.0f, 0.0f, a, 1.0f);
        case FillMethod::Vertical:
            // Texture y runs down, so origin 0 fills from the bottom: 0.25 covers y 0.75 to 1.
            return fill.origin == 1 ? Box(0.0f, 0.0f, 1.0f, a) : Box(0.0f, 1.0f - a, 1.0f, 1.0f);
        case FillMethod::Radial360:
            return Radial(fill);
        case FillMethod::None:
            break;
    }
    return Box(0.0f, 0.0f, 1.0f, 1.0f);
}

}  // namespace Quillbarrow::Engine
