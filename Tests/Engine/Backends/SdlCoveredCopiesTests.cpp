/*
 * Checks that leaving out hidden copies does not change the picture. Each draw list goes through
 * two offscreen renderers that share one sprite library, one free to skip copies and one told to
 * draw them all; their surfaces must match byte for byte, and the number of skipped copies must be
 * the one the case names. The cases set covers that hide a copy wholly beside others that fail by
 * a pixel, by opacity, by shape or by drawing order.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "Engine/Backends/Sdl/SdlOffscreenRenderer.h"
#include "Engine/Render/SpriteLibrary.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

constexpr Int2 FrameSize{120, 120};

SpriteDefinition Shape(std::string name, int side, ShapeKind kind, float radius = 0.0f,
                       Color fill = Color::White()) {
    SpriteDefinition definition;
    definition.name = std::move(name);
    definition.width = definition.height = side;
    ShapeLayer layer;
    layer.kind = kind;
    layer.cornerRadius = radius;
    // Both ends of the fill get the same colour, so the shape is flat.
    layer.fill.from = layer.fill.to = fill;
    definition.layers.push_back(layer);
    return definition;
}

// Goes row by row over the w * 4 bytes of pixels, because the pitch may include padding whose
// content means nothing. Both surfaces must have the same size and four bytes per pixel.
bool SamePixels(SDL_Surface& a, SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// The same draw lists through two software renderers, one leaving out the copies nothing of
// which would show and one drawing every copy.
class SdlCoveredCopiesTest : public ::testing::Test {
protected:
    SdlCoveredCopiesTest() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Only this renderer is switched; the other keeps its default, which the expected counts
        // take to be leaving copies out.
        everything.Drawer().LeaveOutHidden(false);
        small = sprites.Define(Shape("Small", 30, ShapeKind::Rect, 0.0f, Color(0.2f, 0.8f, 0.3f)));
        square =
            sprites.Define(Shape("Square", 40, ShapeKind::Rect, 0.0f, Color(0.9f, 0.3f, 0.1f)));
        // The round corners still leave room for the 30-pixel square: its corners lie 5 pixels in
        // from each side, about 7.1 from the centre of the corner's arc and so within the radius
        // of 10.
        rounded = sprites.Define(Shape("Rounded", 40, ShapeKind::RoundedRect, 10.0f));
        SpriteDefinition wideShape = Shape("Wide", 60, ShapeKind::Rect, 0.0f, Color(0.5f, 0, 1));
        // Shape makes squares only, so the height is changed before the definition is handed over,
        // which gives 60 by 20.
        wideShape.height = 20;
        wide = sprites.Define(wideShape);
        SpriteDefinition bigShape = Shape("Big", 160, ShapeKind::RoundedRect, 16.0f);
        // With a gradient, a part of the sprite drawn at the wrong height changes the pixels,
        // which a flat colour could hide.
        bigShape.layers[0].fill = {Color(0.9f, 0.8f, 0.2f), Color(0.2f, 0.3f, 0.9f),
                                   GradientKind::Vertical};
        big = sprites.Define(bigShape);
        translucent = sprites.Define(
            Shape("Translucent", 40, ShapeKind::Rect, 0.0f, Color(0.1f, 0.2f, 0.9f, 0.5f)));
    }
    ~SdlCoveredCopiesTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // The size is set apart from the sprite's own, so the 30-pixel sprite can also be drawn
    // stretched to 44.
    SpriteDraw At(Sprite sprite, Float2 center, int side) const {
        SpriteDraw draw;
        draw.sprite = sprite.Id();
        draw.center = center;
        draw.size = {static_cast<float>(side), static_cast<float>(side)};
        return draw;
    }

    // Copies left out of the last of a few frames of the list; each frame must match the one
    // drawn in full to the pixel (the later frames draw steady looks from their baked copies).
    // Each comes after a frame of another colour, which shows through where a clear is missed.
    int HiddenOf(const std::vector<DrawCommand>& commands) {
        DrawList list;
        list.Reset(FrameSize, Color(0.1f, 0.1f, 0.15f));
        list.commands = commands;
        DrawList other;
        other.Reset(FrameSize, Color(1.0f, 1.0f, 0.0f));
        for (int frame = 0; frame < 3; ++frame) {
            leaving.Draw(other, sprites);
            everything.Draw(other, sprites);
            leaving.Draw(list, sprites);
            everything.Draw(list, sprites);
            EXPECT_TRUE(SamePixels(leaving.Surface(), everything.Surface())) << "frame " << frame;
        }
        // Read while the list is still the last thing this renderer has drawn, since the yellow
        // frames go through it too.
        return leaving.Drawer().HiddenCount();
    }

    SpriteLibrary sprites;
    SdlOffscreenRenderer leaving{FrameSize};
    SdlOffscreenRenderer everything{FrameSize};
    Sprite small;
    Sprite square;
    Sprite rounded;
    Sprite translucent;
    Sprite wide;
    Sprite big;  // its opaque middle is copied apart from its round edges
};

TEST_F(SdlCoveredCopiesTest, OnlyCopiesALaterOpaqueCopyHidesWhollyAreLeftOut) {
    const Float2 middle{60, 60};
    SpriteDraw faint = At(square, middle, 40);
    // Nearly opaque is not enough: at 0.99 a little of the copy below still shows through.
    faint.color = Color(1, 1, 1, 0.99f);
    SpriteDraw turned = At(square, middle, 40);
    // Turned by 45 degrees, the square reaches only 20 pixels from its centre along the diagonals,
    // while the corners of the 30-pixel square below lie 21.2 pixels out and peek past it.
    turned.rotation = 45.0f;
    SpriteDraw outlined = At(square, middle, 40);
    // The outline goes beyond the square's own 40 pixels, so it shows from under a plain square of
    // that size. As a cover, the square inside the outline still hides a smaller one.
    outlined.effects.outlineAlpha = 1.0f;
    outlined.effects.outlineColor = Color(1, 1, 0);
    SpriteDraw half = At(small, middle, 30);
    // Half a copy needs no more cover than a whole one, so below it is still hidden; half a cover
    // leaves the other half of the copy open.
    half.fill = {FillMethod::Horizontal, 0.5f, 0, true};
    SpriteDraw halfCover = At(square, middle, 40);
    halfCover.fill = {FillMethod::Horizontal, 0.5f, 0, true};
    SpriteDraw band = At(wide, {60, 40}, 20);
    // The band spans 30 to 90 across and 30 to 50 down. The square in its case spans 40 to 80 and
    // 50 to 90, so the two only touch.
    band.size = {60, 20};
    // This rectangle spans 50 to 70 both ways, within the square's 40 to 80. The other one runs
    // from 70 to 110 across and leaves the cover.
    TextDraw inside{"7", 12, Color::White(), {50, 50, 20, 20}, TextAlignment::MiddleCenter};
    TextDraw across = inside;
    across.rect = {70, 50, 40, 20};
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        int hidden;
    };
    // The usual cover is the 40-pixel square at the middle, spanning 40 to 80. A 30-pixel copy
    // there spans 45 to 75 and is hidden, one stretched to 44 spans 38 to 82 and is not, and one
    // moved by a pixel ends at 81. Copies wholly outside the frame count as hidden without a
    // cover: the one at x = -40 ends at -25, and the one at y = 170 starts at 155, below the
    // frame's 120.
    const Case cases[] = {
        {"a smaller square under a square", {At(small, middle, 30), At(square, middle, 40)}, 1},
        {"a square under the same square", {At(square, middle, 40), At(square, middle, 40)}, 1},
        {"one pixel peeking out", {At(square, {61, 60}, 40), At(square, middle, 40)}, 0},
        {"one pixel peeking below", {At(square, {60, 61}, 40), At(square, middle, 40)}, 0},
        {"a stretched copy reaching past the cover",
         {At(small, middle, 44), At(square, middle, 40)},
         0},
        {"the cover drawn first", {At(square, middle, 40), At(small, middle, 30)}, 0},
        {"a cover not quite opaque", {At(small, middle, 30), faint}, 0},
        {"a cover of translucent pixels", {At(small, middle, 30), At(translucent, middle, 40)}, 0},
        {"corners peeking past round ones", {At(square, middle, 40), At(rounded, middle, 40)}, 0},
        {"a square within the round corners", {At(small, middle, 30), At(rounded, middle, 40)}, 1},
        {"a turned cover", {At(small, middle, 30), turned}, 0},
        {"an outline reaching past the cover", {outlined, At(square, middle, 40)}, 0},
        {"an outlined cover", {At(small, middle, 30), outlined}, 1},
        {"a partial fill under a cover", {half, At(square, middle, 40)}, 1},
        {"a partially filled cover", {At(small, middle, 30), halfCover}, 0},
        {"text under a cover", {inside, At(square, middle, 40)}, 1},
        {"text reaching past the cover", {across, At(square, middle, 40)}, 0},
        {"covers narrowing down the frame", {band, At(square, {60, 70}, 40)}, 0},
        {"a large round copy over the frame's edges", {At(big, {40, 40}, 160)}, 0},
        {"a copy outside the frame", {At(small, {-40, 60}, 30), At(small, {60, 170}, 30)}, 2},
        {"a cover partly outside the frame", {At(small, {10, 60}, 30), At(square, {5, 60}, 40)}, 1},
    };
    for (const Case& c : cases) {
        // Names the case for the pixel comparisons inside HiddenOf as well, which know only the
        // frame number.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HiddenOf(c.commands), c.hidden);
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
