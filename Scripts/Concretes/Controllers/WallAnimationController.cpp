/*
 * Listens for player health events while enabled and answers a drop with a tweened flash and a
 * vibration. Awake finds the renderer, Start takes its material, and Flash animates one property
 * of that material. Until Start has run there is no material, so a drop only vibrates.
 */
#include "Scripts/Concretes/Controllers/WallAnimationController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/VibrationHelper.h"

namespace Quillbarrow::Controllers {

using Helpers::Events::EventBus;
using Helpers::Events::PlayerHealthEvent;

void WallAnimationController::Awake() {
    if (!_tilemapRenderer) {
        _tilemapRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    }
}

void WallAnimationController::OnEnable() {
    _playerHealthBinding.Add<&WallAnimationController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Register(_playerHealthBinding);
}

void WallAnimationController::Start() {
    if (Engine::SpriteRenderer* renderer = _tilemapRenderer.Get()) {
        _material = &renderer->Material();
    }
}

void WallAnimationController::OnDisable() {
    _playerHealthBinding.Remove<&WallAnimationController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Deregister(_playerHealthBinding);
}

void WallAnimationController::OnDestroy() {
    _sequence.Kill();
}

void WallAnimationController::HandleOnPlayerHealthEvent(PlayerHealthEvent playerHealthEvent) {
    if (_currentHealth.IsDrop(playerHealthEvent.CurrentHealth)) {
        Flash();
        Helpers::VibrationHelper::TriggerVibration(Engine::HapticPreset::LightImpact);
    }
}

void WallAnimationController::Flash() {
    // Killing first keeps two sequences from writing the same property. The new one reads its
    // start from the material, so a flash cut off at 0.6 rises from 0.6 to 1 and then falls to 0.
    _sequence.Kill();
    Engine::SpriteRenderer* renderer = _tilemapRenderer.Get();
    if (!renderer || !_material) {
        return;  // nothing left to flash
    }
    Engine::MaterialPropertyBlock* material = _material;
    auto blend = [material] { return material->GetFloat(PROPERTY_NAME); };
    auto setBlend = [material](float value) { material->SetFloat(PROPERTY_NAME, value); };
    _sequence = Engine::Tweens::NewSequence();
    _sequence
        .Append(Engine::Tweens::To<float>(blend, setBlend, 1.0f, HalfFlashSeconds)
                    .SetEase(Engine::Ease::InOutQuad))
        .Append(Engine::Tweens::To<float>(blend, setBlend, 0.0f, HalfFlashSeconds)
                    .SetEase(Engine::Ease::InOutQuad));
    // The lambdas hold a raw pointer to the renderer's material, so the sequence must not outlive
    // that renderer.
    _sequence.BindTo(renderer->Lifetime()).BindTo(Lifetime());
}

}  // namespace Quillbarrow::Controllers
