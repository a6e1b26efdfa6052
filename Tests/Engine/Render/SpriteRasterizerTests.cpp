/*
 * Rasterizes small definitions and looks at single pixels to check coverage, outlines, gradients,
 * layer blending, turning and symbols. OneLayer makes the base definition, which a test then
 * alters or adds layers to before rasterizing. Pixels are compared as packed 8-bit channels,
 * exactly where the result is fixed and within a margin where rounding or a soft edge enters.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Int2.h"
#include "Engine/Render/SpriteRasterizer.h"
#include "Engine/Render/Symbols.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// The layer's position and size are left at their defaults, which make it fill the sprite. Both
// ends of the fill get the same colour, so the shape is of one colour until a test sets a
// gradient.
SpriteDefinition OneLayer(ShapeKind kind, int w, int h, Color fill) {
    SpriteDefinition definition;
    definition.width = w;
    definition.height = h;
    ShapeLayer layer;
    layer.kind = kind;
    layer.fill.from = layer.fill.to = fill;
    definition.layers.push_back(layer);
    return definition;
}

std::uint8_t AlphaAt(const PixelImage& image, int x, int y) {
    return PixelImage::Alpha(image.At(x, y));
}

TEST(SpriteRasterizer, CircleIsOpaqueInsideClearOutsideAndSoftAtTheEdge) {
    const PixelImage image =
        SpriteRasterizer::Rasterize(OneLayer(ShapeKind::Circle, 32, 32, Color(1, 0, 0, 1)));
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    EXPECT_EQ(image.At(16, 16), PixelImage::Pack(255, 0, 0, 255));
    EXPECT_EQ(AlphaAt(image, 0, 0), 0);
    EXPECT_EQ(AlphaAt(image, 31, 31), 0);
    // The pixel straddling the edge on the horizontal axis is partly covered.
    const std::uint8_t edge = AlphaAt(image, 0, 16);
    // The circle touches x = 0 at y = 16 and has curved in to about x = 0.03 at y = 17, so this
    // pixel is nearly full but not quite.
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(SpriteRasterizer, RoundedRectCutsItsCornersButFillsItsEdges) {
    SpriteDefinition definition = OneLayer(ShapeKind::RoundedRect, 40, 20, Color::White());
    definition.layers[0].cornerRadius = 8;
    const PixelImage image = SpriteRasterizer::Rasterize(definition);
    EXPECT_EQ(AlphaAt(image, 0, 0), 0);
    // The radius of 8 reaches columns 0 to 7 and 32 to 39, so the middle of the top edge is
    // untouched and must be opaque right up to the border.
    EXPECT_EQ(AlphaAt(image, 20, 0), 255);
    EXPECT_EQ(AlphaAt(image, 0, 10), 255);
    EXPECT_EQ(AlphaAt(image, 39, 19), 0);
}

TEST(SpriteRasterizer, OutlineDrawsInsideTheEdgeOverTheFill) {
    SpriteDefinition definition = OneLayer(ShapeKind::Rect, 20, 20, Color(0, 0, 1, 1));
    definition.layers[0].outlineWidth = 3;
    definition.layers[0].outlineColor = Color(0, 1, 0, 1);
    const PixelImage image = SpriteRasterizer::Rasterize(definition);
    // The stroke takes up the 3 pixels inside the edge: column 1 lies within it, column 10 well
    // past it, where the fill shows.
    EXPECT_EQ(image.At(1, 10), PixelImage::Pack(0, 255, 0, 255));
    EXPECT_EQ(image.At(10, 10), PixelImage::Pack(0, 0, 255, 255));
}

TEST(SpriteRasterizer, GradientsRunFromWhiteToBlackAcrossTheirLayersBounds) {
    struct Case {
        GradientKind gradient;
        Int2 size;
        float top;  // where the layer starts, so the gradient follows the layer, not the image
        Int2 start, middle, end;
    };
    const Case cases[] = {
        {GradientKind::Vertical, {8, 100}, 50, {4, 51}, {4, 75}, {4, 98}},
        {GradientKind::Horizontal, {100, 8}, 0, {1, 4}, {50, 4}, {98, 4}},
        {GradientKind::Radial, {100, 100}, 0, {50, 50}, {50, 25}, {50, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gradient));
        SpriteDefinition definition = OneLayer(ShapeKind::Rect, c.size.x, c.size.y, Color::White());
        definition.layers[0].y = c.top;
        definition.layers[0].fill = {Color(1, 1, 1, 1), Color(0, 0, 0, 1), c.gradient};
        const PixelImage image = SpriteRasterizer::Rasterize(definition);
        // Pixels are sampled near the ends, not on them: 1.5 pixels into a 50-pixel run is 3
        // percent, so red is about 247, and as close to the far end it is about 8.
        EXPECT_GT(PixelImage::Red(image.At(c.start.x, c.start.y)), 240);
        EXPECT_NEAR(PixelImage::Red(image.At(c.middle.x, c.middle.y)), 128, 6);
        EXPECT_LT(PixelImage::Red(image.At(c.end.x, c.end.y)), 15);
        // The gradient changes colour only; both of its ends are opaque.
        EXPECT_EQ(AlphaAt(image, c.end.x, c.end.y), 255);
    }
}

TEST(SpriteRasterizer, LaterLayersCoverEarlierOnesWithinTheirBounds) {
    SpriteDefinition definition = OneLayer(ShapeKind::Rect, 20, 20, Color(1, 0, 0, 1));
    ShapeLayer top;
    top.kind = ShapeKind::Rect;
    // With no size given, the layer reaches from (10, 10) to the far corner, so the pixels (15, 5)
    // and (5, 15) lie outside it on one axis each.
    top.x = 10;
    top.y = 10;
    top.fill.from = top.fill.to = Color(0, 0, 1, 0.5f);
    definition.layers.push_back(top);
    const PixelImage image = SpriteRasterizer::Rasterize(definition);
    EXPECT_EQ(image.At(5, 5), PixelImage::Pack(255, 0, 0, 255));
    EXPECT_EQ(image.At(15, 5), PixelImage::Pack(255, 0, 0, 255));
    EXPECT_EQ(image.At(5, 15), PixelImage::Pack(255, 0, 0, 255));
    // Half blue over opaque red leaves 127.5 of both, rounded to 128, and the result stays opaque.
    EXPECT_EQ(image.At(15, 15), PixelImage::Pack(128, 0, 128, 255));
}

TEST(SpriteRasterizer, ATranslucentLayerShowsWhatLiesBelowItAlongTheRow) {
    // Red on the left half only, then half-transparent blue over all of it: across the middle
    // the blue lies at one distance from its edge, over two different colours.
    SpriteDefinition definition = OneLayer(ShapeKind::Rect, 20, 20, Color(1, 0, 0, 1));
    definition.layers[0].width = 10;
    ShapeLayer glaze;
    glaze.fill.from = glaze.fill.to = Color(0, 0, 1, 0.5f);
    definition.layers.push_back(glaze);
    const PixelImage image = SpriteRasterizer::Rasterize(definition);
    EXPECT_EQ(image.At(8, 5), PixelImage::Pack(128, 0, 128, 255));
    // Nothing lies below here, so the blue keeps its full strength and just the alpha is halved:
    // colours are not stored multiplied by their alpha.
    EXPECT_EQ(image.At(12, 5), PixelImage::Pack(0, 0, 255, 128));
}

TEST(SpriteRasterizer, ATranslucentShapeCentredOverAnotherIsDrawnTheSameOnBothSides) {
    // A row is drawn from both ends inwards, and the pixels wholly inside are filled in
    // between: each must be blended once, edges and stroke alike on either side.
    struct Case {
        ShapeKind kind;
        float width;
        float outline;
        GradientKind gradient;
    };
    // The odd widths put both edges at fractions of a pixel: 33.5 centred on 20 runs from 3.25 to
    // 36.75. The gradients used here look the same from left and right; a horizontal one would
    // differ by its nature and cannot be tested this way.
    const Case cases[] = {
        {ShapeKind::Rect, 33.5f, 0.0f, GradientKind::None},
        {ShapeKind::Rect, 33.5f, 3.0f, GradientKind::Vertical},
        {ShapeKind::Rect, 2.5f, 0.0f, GradientKind::None},  // two pixels wholly inside
        {ShapeKind::RoundedRect, 33.5f, 2.5f, GradientKind::None},
        {ShapeKind::Circle, 33.5f, 0.0f, GradientKind::Vertical},
        {ShapeKind::Circle, 33.5f, 4.0f, GradientKind::Radial},
        {ShapeKind::Ring, 33.5f, 1.0f, GradientKind::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.kind) << " " << c.width << " " << c.outline);
        SpriteDefinition definition = OneLayer(ShapeKind::Rect, 40, 16, Color(1, 0, 0, 1));
        ShapeLayer glaze;
        glaze.kind = c.kind;
        glaze.x = 20.0f - c.width * 0.5f;
        glaze.y = 1.0f;
        glaze.width = c.width;
        glaze.height = 14.0f;
        glaze.cornerRadius = 5.0f;
        glaze.thickness = 4.0f;
        glaze.fill = {Color(0, 0, 1, 0.5f), Color(0, 1, 0, 0.25f), c.gradient};
        glaze.outlineWidth = c.outline;
        glaze.outlineColor = Color(1, 1, 1, 0.5f);
        definition.layers.push_back(glaze);
        const PixelImage image = SpriteRasterizer::Rasterize(definition);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 20; ++x) {
                // In an image 40 wide, column x mirrors column 39 - x, so half the columns cover
                // the whole row. A pixel blended twice on one side would differ from its partner.
                ASSERT_EQ(image.At(x, y), image.At(39 - x, y)) << x << "," << y;
            }
        }
        // Without this, a glaze that drew nothing would pass the symmetry check. Column 0 lies
        // outside it in each case.
        EXPECT_NE(image.At(20, 3), image.At(0, 3));  // the glaze shows
    }
}

TEST(SpriteRasterizer, ALayerAuthoredFarBeyondTheSpriteStillCoversIt) {
    // Bounds this far out overflowed the conversion to pixel indices, and nothing was drawn.
    SpriteDefinition definition = OneLayer(ShapeKind::Rect, 8, 8, Color(0, 1, 0, 1));
    ShapeLayer& layer = definition.layers.front();
    // The layer runs from -4e17 to 4e17 on both axes, so the sprite is well inside, yet both
    // bounds are far beyond what a 32-bit int can hold.
    layer.x = layer.y = -4e17f;
    layer.width = layer.height = 8e17f;
    const PixelImage image = SpriteRasterizer::Rasterize(definition);
    EXPECT_EQ(image.At(0, 0), PixelImage::Pack(0, 255, 0, 255));
    EXPECT_EQ(image.At(7, 7), PixelImage::Pack(0, 255, 0, 255));
}

TEST(SpriteRasterizer, AnOutlineFillingPartOfItsLayerDrawsItsWholeSoftEdge) {
    // A square outline in a layer spanning the whole sprite draws what a box of that square
    // draws, soft edge and stroke included, wherever it lies; the pixels beyond stay clear.
    struct Case {
        float x, y, side;
    };
    // The first square touches the top left corner and the last ends at 64, the far corner; the
    // two between lie at fractions of a pixel.
    for (const Case c : {Case{0.0f, 0.0f, 10.0f}, Case{3.3f, 41.6f, 17.5f},
                         Case{50.5f, 2.25f, 13.0f}, Case{52.7f, 52.7f, 11.3f}}) {
        SpriteDefinition outline = OneLayer(ShapeKind::Polygon, 64, 64, Color(0, 0, 1, 1));
        ShapeLayer& square = outline.layers.front();
        // Polygon points are fractions of their layer's box, here the full 64 pixels: a square
        // from 3.3 to 20.8 becomes about 0.052 to 0.325.
        const float a = c.x / 64.0f;
        const float b = (c.x + c.side) / 64.0f;
        const float top = c.y / 64.0f;
        const float bottom = (c.y + c.side) / 64.0f;
        square.polygon = {{a, top}, {b, top}, {b, bottom}, {a, bottom}};
        square.outlineWidth = 2.0f;
        square.outlineColor = Color(1, 1, 0, 1);
        // Copied after the stroke has been set, so both definitions share fill and outline and
        // differ in kind and bounds.
        SpriteDefinition box = outline;
        ShapeLayer& rect = box.layers.front();
        rect.kind = ShapeKind::Rect;
        rect.x = c.x;
        rect.y = c.y;
        rect.width = rect.height = c.side;
        const PixelImage drawn = SpriteRasterizer::Rasterize(outline);
        const PixelImage expected = SpriteRasterizer::Rasterize(box);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const std::uint32_t p = drawn.At(x, y);
                const std::uint32_t q = expected.At(x, y);
                // Walks through the four 8-bit channels, since a difference of one in a high
                // channel would be huge in the packed number. The margin of 1 allows for rounding
                // in the fractions above.
                for (int shift = 0; shift < 32; shift += 8) {
                    ASSERT_NEAR(static_cast<int>((p >> shift) & 0xff),
                                static_cast<int>((q >> shift) & 0xff), 1)
                        << c.x << "," << c.y << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(SpriteRasterizer, ATurnedSpriteTurnsClockwiseInALargerImage) {
    // Red on the left, blue on the right; a quarter turn clockwise puts the red on top.
    SpriteDefinition definition = OneLayer(ShapeKind::Rect, 40, 10, Color(1, 0, 0, 1));
    ShapeLayer right;
    right.x = 20;
    right.fill.from = right.fill.to = Color(0, 0, 1, 1);
    definition.layers.push_back(right);
    const PixelImage turned = SpriteRasterizer::RasterizeTurned(definition, 90.0f);
    // The 40 by 10 sprite turns into 10 by 40, and a border of one pixel on each side makes 12 by
    // 42. Column 0 is part of that border and stays clear.
    EXPECT_EQ(turned.width, 12);
    EXPECT_EQ(turned.height, 42);
    EXPECT_EQ(turned.At(6, 8), PixelImage::Pack(255, 0, 0, 255));
    EXPECT_EQ(turned.At(6, 33), PixelImage::Pack(0, 0, 255, 255));
    EXPECT_EQ(PixelImage::Alpha(turned.At(0, 21)), 0);
    const PixelImage diagonal = SpriteRasterizer::RasterizeTurned(definition, 45.0f);
    // At 45 degrees width and height both come to (40 + 10) times 0.707, so the image is square
    // and the strip crosses its middle but misses its corners.
    EXPECT_EQ(diagonal.width, diagonal.height);
    EXPECT_EQ(PixelImage::Alpha(diagonal.At(0, 0)), 0);
    EXPECT_EQ(PixelImage::Alpha(diagonal.At(diagonal.width / 2, diagonal.height / 2)), 255);
}

TEST(SpriteRasterizer, EverySymbolDrawsSomethingInsideItsBox) {
    for (const std::string& name : Symbols::Names()) {
        SpriteDefinition definition = OneLayer(ShapeKind::Symbol, 48, 48, Color::White());
        definition.layers[0].symbol = name;
        const PixelImage image = SpriteRasterizer::Rasterize(definition);
        int covered = 0;
        for (std::uint32_t pixel : image.pixels) {
            // A pixel counts when it is more than half opaque, so faint edges do not help a symbol
            // past the limit.
            covered += PixelImage::Alpha(pixel) > 128 ? 1 : 0;
        }
        // At least 231 of the 2304 pixels must be covered, and not all of them, so both an almost
        // empty symbol and a filled box fail.
        EXPECT_GT(covered, 48 * 48 / 10) << name;
        EXPECT_LT(covered, 48 * 48) << name;
        EXPECT_EQ(AlphaAt(image, 0, 0), 0) << name;
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
