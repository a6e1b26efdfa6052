#pragma once

#include <cmath>

#include "Engine/Math/Float3.h"

namespace Quillbarrow::Systems::Projectiles {

// The unit vector from one point to another, or zero when they meet (or the difference is not a
// finite length): no direction means no step, never a position that is not a number.
[[nodiscard]] inline Engine::Float3 DirectionTo(Engine::Float3 from, Engine::Float3 to) {
    const Engine::Float3 d = to - from;
    const float lengthSquared = Engine::Dot(d, d);
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared)) {
        return {};
    }
    return d * (1.0f / std::sqrt(lengthSquared));
}

// One aimed step of the targeting movers, never clamped to the remaining distance: a long step
// passes the destination and turns back at the next one. Returns whether the new position is
// strictly within the squared arrival distance.
inline bool StepTowards(Engine::Float3& position, Engine::Float3 destination, float step,
                        float arrivalDistanceSquared) {
    position += DirectionTo(position, destination) * step;
    return Engine::DistanceSquared(destination, position) < arrivalDistanceSquared;
}

}  // namespace Quillbarrow::Systems::Projectiles
