/*
 * Builds squares and crosses from single debug lines, placing the corners half a side away from
 * the centre in x and y and keeping the centre's z.
 */
#include "Scripts/Concretes/Helpers/DrawExtensions.h"

#include "Engine/Render/DebugDraw.h"

namespace Quillbarrow::Helpers {

using Engine::DebugDraw;
using Engine::Float3;

void DrawExtensions::DrawSquare(Float3 center, float edgeLength, Engine::Color color,
                                float duration) {
    // A side of 2 around the origin puts the corners at -1 and 1.
    const float half = edgeLength * 0.5f;
    const Float3 bottomLeft = center + Float3{-half, -half, 0.0f};
    const Float3 bottomRight = center + Float3{half, -half, 0.0f};
    const Float3 topRight = center + Float3{half, half, 0.0f};
    const Float3 topLeft = center + Float3{-half, half, 0.0f};
    // Each line starts where the previous one ended, so the fourth closes the outline.
    DebugDraw::Line(bottomLeft, bottomRight, color, duration);
    DebugDraw::Line(bottomRight, topRight, color, duration);
    DebugDraw::Line(topRight, topLeft, color, duration);
    DebugDraw::Line(topLeft, bottomLeft, color, duration);
}

void DrawExtensions::DrawCross(Float3 center, float size, Engine::Color color) {
    const float half = size * 0.5f;
    // No duration is passed, so the default of Line applies.
    DebugDraw::Line(center + Float3{-half, -half, 0.0f}, center + Float3{half, half, 0.0f}, color);
    DebugDraw::Line(center + Float3{-half, half, 0.0f}, center + Float3{half, -half, 0.0f}, color);
}

}  // namespace Quillbarrow::Helpers
