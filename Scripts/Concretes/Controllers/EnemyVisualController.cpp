/*
 * Shows one enemy on screen: tint and coin reward from its data, position, animation state, health
 * bar and a hurt flash. SetParts supplies the renderer, animator and bar, then SetEnemyData fits
 * the view to an enemy before position, state and health are passed in. A health value goes to the
 * bar controller, whose OnHealthChanged callback starts the flash here. The flash runs as a tween
 * sequence that writes one shader property through _mpb. The callback is connected while the view
 * is enabled, and disabling it also clears the flash, so that the view can be used again.
 */
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"

#include <cmath>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"

namespace Quillbarrow::Controllers {

using Enums::EnemyAnimationState;
using Helpers::ConstHelper;

void EnemyVisualController::SetParts(Engine::SpriteRenderer& spriteRenderer,
                                     Engine::Animator& animator,
                                     Engine::GameObject& healthBarObject,
                                     Engine::SpriteRenderer& healthBarRenderer) {
    _spriteRenderer = Engine::Ref<Engine::SpriteRenderer>(&spriteRenderer);
    _animator = Engine::Ref<Engine::Animator>(&animator);
    _healthBarObject = Engine::Ref<Engine::GameObject>(&healthBarObject);
    _healthBarSpriteRenderer = Engine::Ref<Engine::SpriteRenderer>(&healthBarRenderer);
    _spriteRenderer->SetSortingLayer(SortingLayer);
    healthBarRenderer.SetSortingLayer(SortingLayer);
    _healthBarController =
        std::make_unique<EnemyHealthBarController>(&healthBarObject, &healthBarRenderer);
    // The bar controller was just replaced, and with it went the callback OnEnable may already
    // have set. An active view connects it again here; an inactive one gets it from its next
    // OnEnable.
    if (Owner().ActiveInHierarchy()) {
        _healthBarController->OnHealthChanged = [this] { PlayAnimationDamage(); };
    }
}

Engine::Transform& EnemyVisualController::Transform() {
    return Owner().GetTransform();
}

void EnemyVisualController::Awake() {
    // OnEnable, OnDisable and SetHealthData use the controller without a null check, so one must
    // exist even if SetParts has not run yet. One made earlier by SetParts is kept.
    if (!_healthBarController) {
        _healthBarController = std::make_unique<EnemyHealthBarController>(nullptr, nullptr);
    }
}

void EnemyVisualController::SetEnemyData(
    std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> enemyData,
    Enums::ColorName colorName, const Engine::SpriteLibrary* sprites) {
    _enemyData = std::move(enemyData);
    // A new enemy: the last one's health must neither flash nor hide this one's bar.
    _healthBarController->Reset();
    const Models::EnemyModel* model =
        _enemyData ? _enemyData->GetEnemyModelOrFirst(colorName) : nullptr;
    // Without a model, because the data is null or the lookup found none, the reward falls to 0
    // and the tint below to white, so neither stays from the previous enemy.
    _inGameCoin = model ? model->InGameCoin : 0;
    if (_spriteRenderer) {
        _spriteRenderer->SetColor(model ? model->Tint : Engine::Color::White());
    }
    if (!_animator) {
        return;
    }
    if (model && model->AnimatorOverride) {
        _animator->SetController(model->AnimatorOverride);
    }
    if (sprites && _spriteRenderer) {
        // The callback captures raw pointers, so the renderer and the sprite library must both
        // outlive its last call.
        Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
        _animator->BindSprite(*renderer, [renderer, sprites](const std::string& name) {
            renderer->SetSprite(sprites->Get(name));
        });
    }
}

void EnemyVisualController::SetNewPosition(Engine::Float3 position, Engine::Int2 index) {
    Owner().GetTransform().SetPosition(position);
    _index = index;
    // Nearer the wall is lower on screen and drawn later.
    if (_spriteRenderer) {
        // Order counts hundredths of a unit with the sign turned: y 1.5 gives -150 and y -0.25
        // gives 25, so the second is drawn on top.
        _spriteRenderer->SetSortingOrder(static_cast<int>(std::lround(-position.y * 100.0f)));
    }
}

void EnemyVisualController::SetState(EnemyAnimationState state) {
    // Stored before the animator check, so State() answers correctly even for a view without an
    // animator.
    _enemyAnimationState = state;
    if (!_animator) {
        return;
    }
    switch (state) {
        case EnemyAnimationState::Idle:
            _animator->SetBool(ConstHelper::IsWalk(), false);
            break;
        case EnemyAnimationState::Move:
            _animator->SetBool(ConstHelper::IsWalk(), true);
            break;
        case EnemyAnimationState::Attack:
            _animator->SetTrigger(ConstHelper::AttackTrigger());
            break;
        case EnemyAnimationState::Dying:
            _animator->SetTrigger(ConstHelper::DyingTrigger());
            break;
        // Neither state touches the animator. The look of being hurt comes from
        // PlayAnimationDamage, which health changes start.
        case EnemyAnimationState::None:
        case EnemyAnimationState::Damaged:
            break;
    }
}

void EnemyVisualController::SetHealthData(float currentHealth, float maxHealth) {
    _healthBarController->Tick(currentHealth, maxHealth);
}

void EnemyVisualController::PlayAnimationDamage() {
    // A flash still running is stopped first, or two sequences would write the same property.
    _sequence.Kill();
    if (_spriteRenderer) {
        // Starts from the renderer's current block, so that SetFlash hands back its other
        // properties along with the flash value.
        _spriteRenderer->GetPropertyBlock(_mpb);
    }
    // Reads the live value, so a hit at 0.6 of an earlier flash goes on from 0.6. Up to 1 and back
    // to 0 take FlashSeconds each, 0.3 seconds together.
    const auto get = [this] { return _mpb.GetFloat(PROPERTY_NAME); };
    const auto set = [this](float value) { SetFlash(value); };
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(
        Engine::Tweens::To<float>(get, set, 1.0f, FlashSeconds).SetEase(Engine::Ease::InOutQuad));
    _sequence.Append(
        Engine::Tweens::To<float>(get, set, 0.0f, FlashSeconds).SetEase(Engine::Ease::InOutQuad));
    // The flash writes into this view: it ends with it.
    _sequence.BindTo(Lifetime());
}

void EnemyVisualController::SetFlash(float value) {
    _mpb.SetFloat(PROPERTY_NAME, value);
    if (_spriteRenderer) {
        _spriteRenderer->SetPropertyBlock(_mpb);
    }
}

void EnemyVisualController::OnEnable() {
    _healthBarController->OnHealthChanged = [this] { PlayAnimationDamage(); };
}

void EnemyVisualController::OnDisable() {
    // Disconnected first, so nothing below can start a new flash. The sequence is then killed
    // before the value is set to 0, since a running tween would write over it.
    _healthBarController->OnHealthChanged = nullptr;
    _healthBarController->SetActiveFalse();
    _sequence.Kill();
    SetFlash(0.0f);
}

}  // namespace Quillbarrow::Controllers
