#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/SpriteDefinition.h"

namespace Quillbarrow::Engine {

// Reads sprite definitions from JSON:
//   {"sprites": [{"name": "Coin", "width": 64, "height": 64, "pixelsPerUnit": 100,
//                 "pivot": [0.5, 0.5],
//                 "layers": [{"shape": "circle", "fill": "#f2c230",
//                             "outline": {"color": "#8a5a00", "width": 4}}]}]}
// Shapes: rect, roundedRect (cornerRadius), circle, ring (thickness), polygon (points in 0..1),
// star (points, innerRatio), symbol (symbol name). Bounds: "rect": [x, y, w, h] in pixels.
// Paint: "#rrggbb", "#rrggbbaa", [r, g, b, a] in 0..1, or
// {"from": colour, "to": colour, "gradient": "vertical" | "horizontal" | "radial"}.
// Read by ContentReader, whose error policy holds: a bad field is reported with its file and
// path and takes its default; a sprite without a name, or a layer of an unknown shape, is
// skipped. Sizes are bounded: 1..2048 pixels a side, 64 layers, 256 polygon points.
class SpriteDefinitionParser {
public:
    struct Result {
        std::vector<SpriteDefinition> sprites;
        std::vector<std::string> errors;
    };

    [[nodiscard]] static Result Parse(std::string_view jsonText, std::string_view file);
};

}  // namespace Quillbarrow::Engine
