/*
 * Turns the health values passed to Tick into a bar width and a notification on drops. The first
 * value after construction or Reset is only stored, as there is nothing to compare it with.
 */
#include "Scripts/Concretes/Controllers/EnemyHealthBarController.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Quillbarrow::Controllers {

EnemyHealthBarController::EnemyHealthBarController(Engine::GameObject* healthBarObject,
                                                   Engine::SpriteRenderer* healthBarSpriteRenderer)
    : _healthBarObject(healthBarObject), _healthBarSpriteRenderer(healthBarSpriteRenderer) {}

void EnemyHealthBarController::Tick(float currentHealth, float maxHealth) {
    if (!_hasHealth) {
        _hasHealth = true;
        _currentHealth = currentHealth;
    } else if (std::fabs(_currentHealth - currentHealth) > ChangeThreshold) {
        // Smaller changes leave the stored value alone, so they add up: from 10, a fall to 9.95 is
        // ignored, but 9.85 then counts as a drop. A rise is stored without a notification.
        const bool dropped = currentHealth < _currentHealth;
        _currentHealth = currentHealth;
        if (dropped && OnHealthChanged) {
            OnHealthChanged();
        }
    }
    // A maximum of 0 (or anything not a number) shows an empty bar rather than a NaN length.
    float width = maxHealth > 0.0f ? currentHealth / maxHealth * FullLength : 0.0f;
    // Written as a negated test because a NaN fails every comparison; this catches it along with
    // negative widths.
    if (!(width > 0.0f)) {
        width = 0.0f;
    }
    if (std::fabs(width - FullLength) < 0.01f || !_healthBarObject || !_healthBarSpriteRenderer) {
        return;
    }
    if (!_healthBarObject->ActiveSelf()) {
        _healthBarObject->SetActive(true);
    }
    _healthBarSpriteRenderer->SetSize({width, _healthBarSpriteRenderer->Size().y});
}

void EnemyHealthBarController::SetActiveFalse() {
    if (_healthBarObject) {
        _healthBarObject->SetActive(false);
    }
}

}  // namespace Quillbarrow::Controllers
