#pragma once

#include "Engine/Math/Float2.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine {

// What an orthographic camera sees: its centre in the world, half the visible height in world
// units and the target size in pixels. Target pixels have their origin at the top-left, y down.
struct CameraView {
    Float2 position;
    float orthographicSize = 5.0f;
    Int2 target{540, 960};

    [[nodiscard]] float PixelsPerUnit() const {
        return orthographicSize > 0.0f ? static_cast<float>(target.y) / (2.0f * orthographicSize)
                                       : 0.0f;
    }
    [[nodiscard]] Float2 WorldToTarget(Float2 world) const {
        const float ppu = PixelsPerUnit();
        return {(world.x - position.x) * ppu + static_cast<float>(target.x) * 0.5f,
                static_cast<float>(target.y) * 0.5f - (world.y - position.y) * ppu};
    }
};

}  // namespace Quillbarrow::Engine
