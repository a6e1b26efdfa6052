/*
 * Holds the state of one simulated particle and measures its age against its lifetime.
 */
#pragma once

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

struct Particle {
    Float2 position;
    Float2 velocity;
    Float2 origin;
    float age = 0.0f;
    float lifetime = 1.0f;

    // A lifetime of 0 counts as finished.
    [[nodiscard]] float Progress() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace Quillbarrow::Engine
