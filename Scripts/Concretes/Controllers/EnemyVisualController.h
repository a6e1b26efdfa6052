#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Float3.h"
#include "Engine/Math/Int2.h"
#include "Engine/Render/MaterialPropertyBlock.h"
#include "Engine/Tween/Sequence.h"
#include "Scripts/Concretes/Controllers/EnemyHealthBarController.h"
#include "Scripts/Concretes/DataAccessLayers/PoolObject.h"
#include "Scripts/Concretes/Enums/ColorName.h"
#include "Scripts/Concretes/Enums/EnemyAnimationState.h"

namespace Quillbarrow::Engine {
class Animator;
class GameObject;
class SpriteLibrary;
class SpriteRenderer;
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::ScriptableObjects {
class EnemyDataContainerSO;
}

namespace Quillbarrow::Controllers {

// The pooled view of one enemy: follows its entity, shows its state through the animator, its
// health through the bar, and flashes when hurt. Drawn on the enemy layer, nearer (lower) enemies
// over farther ones.
class EnemyVisualController : public DataAccessLayers::PoolObject {
public:
    static constexpr std::string_view PROPERTY_NAME = "_GradBlend";
    static constexpr int SortingLayer = 3;  // "Enemy"
    static constexpr float FlashSeconds = 0.15f;

    // The view's parts, made by its template.
    void SetParts(Engine::SpriteRenderer& spriteRenderer, Engine::Animator& animator,
                  Engine::GameObject& healthBarObject, Engine::SpriteRenderer& healthBarRenderer);

    [[nodiscard]] int InGameCoin() const { return _inGameCoin; }
    [[nodiscard]] Engine::Transform& Transform();
    [[nodiscard]] Enums::EnemyAnimationState State() const { return _enemyAnimationState; }
    [[nodiscard]] Engine::Int2 Index() const { return _index; }
    [[nodiscard]] const ScriptableObjects::EnemyDataContainerSO* EnemyData() const {
        return _enemyData.get();
    }
    [[nodiscard]] float FlashValue() const { return _mpb.GetFloat(PROPERTY_NAME); }
    [[nodiscard]] Engine::Animator* GetAnimator() const { return _animator.Get(); }

    // Binds the view to an enemy of the asset's kind and colour: reward and animation set. The
    // sprites name the animation frames; without them the frames are not shown.
    void SetEnemyData(std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> enemyData,
                      Enums::ColorName colorName, const Engine::SpriteLibrary* sprites);
    void SetNewPosition(Engine::Float3 position, Engine::Int2 index);
    void SetState(Enums::EnemyAnimationState state);
    void SetHealthData(float currentHealth, float maxHealth);
    void PlayAnimationDamage();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFlash(float value);

    int _inGameCoin = 0;
    std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> _enemyData;
    Enums::EnemyAnimationState _enemyAnimationState = Enums::EnemyAnimationState::None;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::GameObject> _healthBarObject;
    Engine::Ref<Engine::SpriteRenderer> _healthBarSpriteRenderer;
    Engine::Int2 _index{};
    Engine::Sequence _sequence;
    Engine::MaterialPropertyBlock _mpb;
    std::unique_ptr<EnemyHealthBarController> _healthBarController;
};

}  // namespace Quillbarrow::Controllers
