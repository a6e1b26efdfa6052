#pragma once

#include <cstdint>

#include "Engine/Core/ContentKind.h"
#include "Engine/Math/Float2.h"
#include "Engine/Math/Int2.h"

namespace Quillbarrow::Engine {

using SpriteId = std::uint32_t;

// A handle into the sprite library: which cached image, its size in pixels, how many pixels
// make one world unit and where its pivot lies (0..1 from the bottom-left). A default sprite is
// empty and draws nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(SpriteId id, Int2 pixelSize, float pixelsPerUnit, Float2 pivot)
        : _id(id), _pixelSize(pixelSize), _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {}

    [[nodiscard]] bool IsValid() const { return _id != 0; }
    [[nodiscard]] SpriteId Id() const { return _id; }
    [[nodiscard]] Int2 PixelSize() const { return _pixelSize; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    [[nodiscard]] Float2 Pivot() const { return _pivot; }
    // Native size in world units.
    [[nodiscard]] Float2 WorldSize() const {
        return {static_cast<float>(_pixelSize.x) / _pixelsPerUnit,
                static_cast<float>(_pixelSize.y) / _pixelsPerUnit};
    }
    bool operator==(const Sprite& other) const { return _id == other._id; }

private:
    SpriteId _id = 0;
    Int2 _pixelSize{};
    float _pixelsPerUnit = 100.0f;
    Float2 _pivot{0.5f, 0.5f};
};

// A sprite name no library defines resolves to the render module's magenta placeholder (an empty
// sprite where there is no renderer).
template <>
struct ContentKind<Sprite> {
    static constexpr const char* Name = "sprite";
    static Sprite Placeholder() { return {}; }
};

}  // namespace Quillbarrow::Engine
