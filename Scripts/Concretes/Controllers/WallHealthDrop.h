#pragma once

namespace Quillbarrow::Controllers {

// Remembers the wall's last reported health and tells a drop from the rest: the first report of
// a battle (the last value is still 0), an equal value and a heal are not drops.
class WallHealthDrop {
public:
    bool IsDrop(float currentHealth) {
        const float previous = _currentHealth;
        _currentHealth = currentHealth;
        return previous != 0.0f && currentHealth < previous;
    }
    [[nodiscard]] float CurrentHealth() const { return _currentHealth; }

private:
    float _currentHealth = 0.0f;
};

}  // namespace Quillbarrow::Controllers
