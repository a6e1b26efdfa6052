/*
 * Defines the showcase's sprites as stacks of shapes, gradients and symbols. Small functions take
 * a ShapeLayer by value and return a changed copy, which lets calls nest: a shape is made, then
 * outlined or inset, and fields without a helper, such as the corner radius, are set afterwards.
 * Make registers the finished stack under a name, or returns the sprite already there. Define
 * collects the results for the scene builder.
 */
#include "App/ShowcaseArt.h"

#include <string>

namespace Quillbarrow::App {

using namespace Quillbarrow::Engine;

namespace {

ShapeLayer Shape(ShapeKind kind, Color fill) {
    ShapeLayer layer;
    layer.kind = kind;
    layer.fill.from = layer.fill.to = fill;
    return layer;
}

// Starts as a solid shape with from at both ends, then replaces the far end and turns the gradient
// on.
ShapeLayer Gradient(ShapeKind kind, Color from, Color to) {
    ShapeLayer layer = Shape(kind, from);
    layer.fill.to = to;
    layer.fill.gradient = GradientKind::Vertical;
    return layer;
}

ShapeLayer Outlined(ShapeLayer layer, Color color, float width) {
    layer.outlineColor = color;
    layer.outlineWidth = width;
    return layer;
}

// Places and sizes the layer inside the sprite. A layer that skips this keeps ShapeLayer's default
// rectangle.
ShapeLayer Inset(ShapeLayer layer, float x, float y, float w, float h) {
    layer.x = x;
    layer.y = y;
    layer.width = w;
    layer.height = h;
    return layer;
}

ShapeLayer Symbol(const char* name, Color fill) {
    ShapeLayer layer = Shape(ShapeKind::Symbol, fill);
    layer.symbol = name;
    return layer;
}

Sprite Make(SpriteLibrary& sprites, const char* name, int w, int h,
            std::vector<ShapeLayer> layers) {
    SpriteDefinition definition;
    definition.name = std::string("Showcase/") + name;
    definition.width = w;
    definition.height = h;
    definition.layers = std::move(layers);
    // A repeated build of the showcase gets the sprites defined the first time. New layers given
    // under a name the library still holds are ignored.
    if (Sprite existing = sprites.Find(definition.name); existing.IsValid()) {
        return existing;
    }
    return sprites.Define(std::move(definition));
}

Sprite Card(SpriteLibrary& sprites) {
    ShapeLayer body = Outlined(Gradient(ShapeKind::RoundedRect, Color::FromBytes(88, 142, 230),
                                        Color::FromBytes(38, 70, 160)),
                               Color::FromBytes(20, 30, 70), 4);
    body.cornerRadius = 16;
    ShapeLayer window = Inset(Shape(ShapeKind::RoundedRect, Color(1, 1, 1, 0.25f)), 14, 14, 68, 68);
    window.cornerRadius = 10;
    ShapeLayer sword = Inset(Symbol("sword", Color::FromBytes(240, 240, 250)), 22, 18, 52, 60);
    ShapeLayer gem =
        Inset(Shape(ShapeKind::Circle, Color::FromBytes(255, 210, 70)), 36, 92, 24, 24);
    // Listed from back to front. The insets centre the parts across the width of 96: 14 + 68 + 14
    // for the window, 22 + 52 + 22 for the sword and 36 + 24 + 36 for the gem.
    return Make(sprites, "Card", 96, 128, {body, window, sword, gem});
}

Sprite Wall(SpriteLibrary& sprites) {
    std::vector<ShapeLayer> layers{Shape(ShapeKind::Rect, Color::FromBytes(70, 60, 60))};
    for (int row = 0; row < 4; ++row) {
        for (int column = -1; column < 4; ++column) {
            // Bricks repeat every 48 by 24 but measure 44 by 20, so 4 of the base colour shows
            // between them. Odd rows shift by 24: in row 1, column -1 starts at -48 + 24 + 2 = -22
            // and ends at 22, a half brick at the left edge. That is why columns start at -1; in
            // even rows that brick lies wholly outside, from -46 to -2.
            const float x = static_cast<float>(column * 48 + (row % 2) * 24 + 2);
            ShapeLayer brick =
                Inset(Gradient(ShapeKind::RoundedRect, Color::FromBytes(196, 120, 92),
                               Color::FromBytes(150, 84, 66)),
                      x, static_cast<float>(row * 24 + 2), 44, 20);
            brick.cornerRadius = 4;
            layers.push_back(brick);
        }
    }
    return Make(sprites, "Wall", 192, 96, std::move(layers));
}

}  // namespace

ShowcaseArt ShowcaseArt::Define(SpriteLibrary& sprites) {
    ShowcaseArt art;
    art.card = Card(sprites);
    art.wall = Wall(sprites);
    ShapeLayer coinRim = Outlined(
        Gradient(ShapeKind::Circle, Color::FromBytes(255, 226, 96), Color::FromBytes(214, 150, 30)),
        Color::FromBytes(140, 90, 10), 4);
    ShapeLayer coinMark = Inset(Symbol("star", Color::FromBytes(255, 246, 190)), 18, 18, 28, 28);
    art.coin = Make(sprites, "Coin", 64, 64, {coinRim, coinMark});
    art.heart = Make(sprites, "Heart", 64, 64,
                     {Outlined(Symbol("heart", Color::FromBytes(232, 64, 88)),
                               Color::FromBytes(120, 20, 40), 3)});
    art.star = Make(sprites, "Star", 64, 64,
                    {Outlined(Symbol("star", Color::FromBytes(255, 214, 64)),
                              Color::FromBytes(150, 100, 0), 3)});
    // Built with Gradient because Symbol makes a solid fill; the symbol's name is then set by
    // hand.
    ShapeLayer shield = Outlined(
        Gradient(ShapeKind::Symbol, Color::FromBytes(120, 200, 255), Color::FromBytes(40, 90, 200)),
        Color::FromBytes(20, 40, 90), 3);
    shield.symbol = "shield";
    art.shield = Make(sprites, "Shield", 64, 64, {shield});
    art.sword = Make(sprites, "Sword", 64, 64, {Symbol("sword", Color::FromBytes(220, 224, 236))});
    art.bolt = Make(sprites, "Bolt", 64, 64,
                    {Outlined(Symbol("bolt", Color::FromBytes(255, 236, 80)),
                              Color::FromBytes(160, 110, 0), 2)});
    // White, so that the emitter's start and end colours decide how it looks.
    art.spark = Make(sprites, "Spark", 16, 16, {Shape(ShapeKind::Circle, Color::White())});
    ShapeLayer panel = Outlined(Gradient(ShapeKind::RoundedRect, Color::FromBytes(60, 64, 92),
                                         Color::FromBytes(36, 38, 58)),
                                Color::FromBytes(120, 126, 170), 4);
    panel.cornerRadius = 26;
    // Has the same size as the panel's rectangle in BuildUi, so it keeps its proportions; the
    // band, bar and button match their rectangles too.
    art.panel = Make(sprites, "Panel", 510, 400, {panel});
    ShapeLayer band =
        Outlined(Shape(ShapeKind::RoundedRect, Color::White()), Color(1.0f, 1.0f, 1.0f, 0.6f), 3);
    band.cornerRadius = 16;
    art.band = Make(sprites, "Band", 470, 70, {band});
    ShapeLayer bar = Gradient(ShapeKind::RoundedRect, Color::FromBytes(90, 220, 255),
                              Color::FromBytes(30, 120, 220));
    bar.cornerRadius = 10;
    art.bar = Make(sprites, "Bar", 300, 30, {bar});
    ShapeLayer dial = Inset(Shape(ShapeKind::Ring, Color::FromBytes(120, 230, 120)), 2, 2, 92, 92);
    dial.thickness = 14;
    art.dial = Make(sprites, "Dial", 96, 96, {dial});
    ShapeLayer button = Outlined(Gradient(ShapeKind::RoundedRect, Color::FromBytes(255, 170, 60),
                                          Color::FromBytes(220, 100, 30)),
                                 Color::FromBytes(120, 50, 10), 3);
    button.cornerRadius = 16;
    art.button = Make(sprites, "Button", 200, 70, {button});
    return art;
}

}  // namespace Quillbarrow::App
