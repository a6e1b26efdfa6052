#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/Sprite.h"

namespace Quillbarrow::Engine {

// The look of one burst. Distances are in the emitter's space: world units for world
// emitters, pixels for UI emitters. Angles in degrees, counter-clockwise from +x.
struct ParticleSettings {
    int count = 16;
    float lifetime = 0.6f;
    float lifetimeJitter = 0.2f;  // fraction of the lifetime, either way
    float speedMin = 1.0f;
    float speedMax = 3.0f;
    float direction = 90.0f;
    float spread = 360.0f;
    float gravity = -4.0f;
    float startSize = 0.18f;
    float endSize = 0.04f;
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    Sprite sprite;  // empty: a plain square
};

}  // namespace Quillbarrow::Engine
