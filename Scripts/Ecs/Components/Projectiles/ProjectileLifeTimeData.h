#pragma once

namespace Quillbarrow::Components::Projectiles {

// Age and lifetime in seconds.
struct ProjectileLifeTimeData {
    float CurrentTime = 0.0f;
    float MaxTime = 0.0f;
};

}  // namespace Quillbarrow::Components::Projectiles
