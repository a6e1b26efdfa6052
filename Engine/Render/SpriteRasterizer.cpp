#include "Engine/Render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Engine/Render/ShapeDistance.h"

namespace Quillbarrow::Engine {

namespace {

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

void Over(Premultiplied& dst, const Color& color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    dst.r = color.r * a + dst.r * (1.0f - a);
    dst.g = color.g * a + dst.g * (1.0f - a);
    dst.b = color.b * a + dst.b * (1.0f - a);
    dst.a = a + dst.a * (1.0f - a);
}

Color PaintAt(const Paint& paint, Float2 p, Float2 min, Float2 max) {
    const Float2 size = max - min;
    float t = 0.0f;
    switch (paint.gradient) {
        case GradientKind::None:
            return paint.from;
        case GradientKind::Vertical:
            t = size.y > 0 ? (p.y - min.y) / size.y : 0.0f;
            break;
        case GradientKind::Horizontal:
            t = size.x > 0 ? (p.x - min.x) / size.x : 0.0f;
            break;
        case GradientKind::Radial: {
            const float radius = std::max(size.x, size.y) * 0.5f;
            t = radius > 0 ? Distance(p, (min + max) * 0.5f) / radius : 0.0f;
            break;
        }
    }
    return Lerp(paint.from, paint.to, std::clamp(t, 0.0f, 1.0f));
}

// Where each target pixel samples the definition: unrotated, the same place; rotated, the
// target's centre turned back onto the definition's.
struct Placement {
    int width = 1;
    int height = 1;
    float cosine = 1.0f;
    float sine = 0.0f;
    Float2 targetCenter;
    Float2 sourceCenter;

    [[nodiscard]] bool Rotated() const { return sine != 0.0f || cosine != 1.0f; }
    [[nodiscard]] Float2 Source(Float2 target) const {
        const Float2 d = target - targetCenter;
        return sourceCenter + Float2{d.x * cosine + d.y * sine, -d.x * sine + d.y * cosine};
    }
};

// A pixel coordinate held to [0, limit] while still a float: a shape authored far outside the
// sprite (or not a number) must not overflow the conversion to int.
int PixelIndex(float coordinate, int limit) {
    if (!(coordinate > 0.0f)) {
        return 0;
    }
    return coordinate >= static_cast<float>(limit) ? limit : static_cast<int>(coordinate);
}

// One layer's shape and the pixels it may touch.
struct LayerPass {
    const ShapeLayer* layer;
    ShapeDistance shape;
    int x0, y0, x1, y1;
};

LayerPass PassOf(const ShapeLayer& layer, const SpriteDefinition& definition,
                 const Placement& placement) {
    LayerPass pass{&layer,
                   ShapeDistance(layer, static_cast<float>(definition.width),
                                 static_cast<float>(definition.height)),
                   0,
                   0,
                   placement.width,
                   placement.height};
    if (!placement.Rotated()) {
        const ShapeDistance& shape = pass.shape;
        // Beyond a pixel of the shape's reach its distance exceeds one: nothing is painted.
        pass.x0 = PixelIndex(std::floor(shape.ReachMin().x) - 1.0f, placement.width);
        pass.y0 = PixelIndex(std::floor(shape.ReachMin().y) - 1.0f, placement.height);
        pass.x1 = PixelIndex(std::ceil(shape.ReachMax().x) + 1.0f, placement.width);
        pass.y1 = PixelIndex(std::ceil(shape.ReachMax().y) + 1.0f, placement.height);
    }
    return pass;
}

bool operator==(const Premultiplied& a, const Premultiplied& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The layer's fill and stroke over one pixel at distance d from its edge.
void Blend(Premultiplied& pixel, const ShapeLayer& layer, float d, const Color& fill) {
    if (layer.hasFill) {
        const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (coverage > 0.0f) {
            Over(pixel, fill, coverage);
        }
    }
    const float stroke = layer.outlineWidth;
    if (stroke > 0.0f) {
        // The stroke runs just inside the edge, so it never leaves the shape's bounds.
        const float band = stroke * 0.5f + 0.5f - std::abs(d + stroke * 0.5f);
        const float coverage = std::clamp(band, 0.0f, 1.0f);
        if (coverage > 0.0f) {
            Over(pixel, layer.outlineColor, coverage);
        }
    }
}

// Whether a pixel at distance d is wholly inside the layer: all fill, no stroke. Then it looks
// the same as at any distance further in.
bool Inside(const ShapeLayer& layer, float d) {
    const float stroke = layer.outlineWidth;
    if (!(d <= -0.5f)) {
        return false;
    }
    return stroke <= 0.0f ||
           std::clamp(stroke * 0.5f + 0.5f - std::abs(d + stroke * 0.5f), 0.0f, 1.0f) <= 0.0f;
}

// The layer over one row of the canvas. Unturned, a plain or vertical paint is the same all
// along the row, so where the distance and what lies below repeat too (inside a box), so does
// the result.
void DrawRow(const LayerPass& pass, const Placement& placement, int y, Premultiplied* row) {
    const ShapeDistance& shape = pass.shape;
    const bool rotated = placement.Rotated();
    const GradientKind gradient = pass.layer->fill.gradient;
    const bool rowPaint =
        !rotated && (gradient == GradientKind::None || gradient == GradientKind::Vertical);
    const Color rowColor =
        PaintAt(pass.layer->fill, {0.5f, static_cast<float>(y) + 0.5f}, shape.Min(), shape.Max());
    float lastDistance = std::numeric_limits<float>::quiet_NaN();
    Premultiplied lastBelow;
    Premultiplied lastResult;
    const float rowY = static_cast<float>(y) + 0.5f;
    // One pixel at distance d; false where it is wholly inside: filled, and clear of the stroke.
    const auto paint = [&](int x, float d) {
        if (d > 1.0f) {
            return true;
        }
        Premultiplied& pixel = row[x];
        if (!rowPaint) {
            const Float2 centre{static_cast<float>(x) + 0.5f, rowY};
            const Float2 p = rotated ? placement.Source(centre) : centre;
            Blend(pixel, *pass.layer, d, PaintAt(pass.layer->fill, p, shape.Min(), shape.Max()));
        } else if (d == lastDistance && pixel == lastBelow) {
            pixel = lastResult;
        } else {
            lastDistance = d;
            lastBelow = pixel;
            Blend(pixel, *pass.layer, d, rowColor);
            lastResult = pixel;
        }
        return !Inside(*pass.layer, d);
    };
    const auto distance = [&](int x) {
        const Float2 centre{static_cast<float>(x) + 0.5f, rowY};
        return shape.At(rotated ? placement.Source(centre) : centre);
    };
    if (rotated || !shape.GrowsFromCentreColumn()) {
        for (int x = pass.x0; x < pass.x1; ++x) {
            paint(x, distance(x));
        }
        return;
    }
    // Along an unturned row the distance only grows away from the shape's centre column, so
    // every pixel between two wholly inside is wholly inside too: its distance is not needed.
    int left = pass.x0;
    float inside = 0.0f;
    for (; left < pass.x1; ++left) {
        inside = distance(left);
        if (!paint(left, inside)) {
            break;
        }
    }
    int right = pass.x1 - 1;
    while (right > left && paint(right, distance(right))) {
        --right;
    }
    // Any distance wholly inside blends alike; one repeated keeps the row's cache warm.
    for (int x = left + 1; x < right; ++x) {
        paint(x, inside);
    }
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Row by row, every layer in order over one row of premultiplied colour: the canvas stays a
// row long however large the sprite.
PixelImage Draw(const SpriteDefinition& definition, const Placement& placement) {
    std::vector<LayerPass> passes;
    passes.reserve(definition.layers.size());
    for (const ShapeLayer& layer : definition.layers) {
        passes.push_back(PassOf(layer, definition, placement));
    }
    PixelImage image(placement.width, placement.height);
    std::vector<Premultiplied> row(static_cast<std::size_t>(placement.width));
    for (int y = 0; y < placement.height; ++y) {
        std::fill(row.begin(), row.end(), Premultiplied{});
        for (const LayerPass& pass : passes) {
            if (y >= pass.y0 && y < pass.y1) {
                DrawRow(pass, placement, y, row.data());
            }
        }
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(y) * placement.width;
        for (int x = 0; x < placement.width; ++x) {
            const Premultiplied& p = row[static_cast<std::size_t>(x)];
            if (x > 0 && p == row[static_cast<std::size_t>(x) - 1]) {
                out[x] = out[x - 1];
            } else if (p.a > 0.0f) {
                out[x] = PixelImage::Pack(ToByte(p.r / p.a), ToByte(p.g / p.a), ToByte(p.b / p.a),
                                          ToByte(p.a));
            }
        }
    }
    return image;
}

}  // namespace

PixelImage SpriteRasterizer::Rasterize(const SpriteDefinition& definition) {
    Placement placement;
    placement.width = std::max(1, definition.width);
    placement.height = std::max(1, definition.height);
    return Draw(definition, placement);
}

PixelImage SpriteRasterizer::RasterizeTurned(const SpriteDefinition& definition, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto w = static_cast<float>(std::max(1, definition.width));
    const auto h = static_cast<float>(std::max(1, definition.height));
    Placement placement;
    // A pixel of margin each side for the soft edge; the epsilon keeps a quarter turn exact.
    placement.width = static_cast<int>(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-3f)) + 2;
    placement.height = static_cast<int>(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-3f)) + 2;
    placement.cosine = c;
    placement.sine = s;
    placement.targetCenter = {static_cast<float>(placement.width) * 0.5f,
                              static_cast<float>(placement.height) * 0.5f};
    placement.sourceCenter = {w * 0.5f, h * 0.5f};
    return Draw(definition, placement);
}

}  // namespace Quillbarrow::Engine
