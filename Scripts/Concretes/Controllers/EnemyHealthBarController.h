#pragma once

#include <functional>

#include "Engine/Core/Ref.h"

namespace Quillbarrow::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Controllers {

// The bar over an enemy: hidden at full health, shown at the enemy's share of a full length once
// hurt. A drop of more than 0.1 since the last value it reacted to raises OnHealthChanged.
class EnemyHealthBarController {
public:
    static constexpr float FullLength = 3.0f;
    static constexpr float ChangeThreshold = 0.1f;

    EnemyHealthBarController(Engine::GameObject* healthBarObject,
                             Engine::SpriteRenderer* healthBarSpriteRenderer);

    void Tick(float currentHealth, float maxHealth);
    void SetActiveFalse();
    // Forgets the last enemy's health, so the next enemy's first value raises nothing.
    void Reset() { _hasHealth = false; }

    std::function<void()> OnHealthChanged;

private:
    Engine::Ref<Engine::GameObject> _healthBarObject;
    Engine::Ref<Engine::SpriteRenderer> _healthBarSpriteRenderer;
    float _currentHealth = 0.0f;
    bool _hasHealth = false;
};

}  // namespace Quillbarrow::Controllers
