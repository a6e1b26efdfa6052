#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

enum class ShapeKind { Rect, RoundedRect, Circle, Ring, Polygon, Star, Symbol };
enum class GradientKind { None, Vertical, Horizontal, Radial };

// A solid colour, or a gradient from `from` (top, left or centre) to `to`.
struct Paint {
    Color from = Color::White();
    Color to = Color::White();
    GradientKind gradient = GradientKind::None;
};

// One shape drawn into a sprite, in image pixels (origin top-left, y down). Bounds left empty
// cover the whole image.
struct ShapeLayer {
    ShapeKind kind = ShapeKind::Rect;
    float x = 0.0f;
    float y = 0.0f;
    float width = -1.0f;
    float height = -1.0f;
    float cornerRadius = 0.0f;    // rounded rect
    float thickness = 4.0f;       // ring
    int points = 5;               // star
    float innerRatio = 0.45f;     // star
    std::vector<Float2> polygon;  // 0..1 within the bounds
    std::string symbol;           // a named glyph-like symbol, see Symbols.h
    bool hasFill = true;
    Paint fill;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Black();
};

// A sprite drawn by the program: size, scale to the world, pivot and the shapes, back to front.
struct SpriteDefinition {
    std::string name;
    int width = 64;
    int height = 64;
    float pixelsPerUnit = 100.0f;
    Float2 pivot{0.5f, 0.5f};
    std::vector<ShapeLayer> layers;
};

}  // namespace Quillbarrow::Engine
