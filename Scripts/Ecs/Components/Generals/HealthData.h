#pragma once

namespace Quillbarrow::Components::Generals {

// Hit points now and at full.
struct HealthData {
    float CurrentHealth = 0.0f;
    float MaxHealth = 0.0f;
};

}  // namespace Quillbarrow::Components::Generals
