#pragma once

#include "Engine/Render/PixelImage.h"
#include "Engine/Render/SpriteDefinition.h"

namespace Quillbarrow::Engine {

// Draws a sprite definition into an image. Edges are anti-aliased from each shape's signed
// distance, so small sprites stay smooth without supersampling.
class SpriteRasterizer {
public:
    [[nodiscard]] static PixelImage Rasterize(const SpriteDefinition& definition);
    // The sprite turned clockwise (as seen on screen) about its centre, in an image just large
    // enough to hold it, centred on the same point.
    [[nodiscard]] static PixelImage RasterizeTurned(const SpriteDefinition& definition,
                                                    float degrees);
};

}  // namespace Quillbarrow::Engine
