/*
 * Keeps the wall's health in a reactive property and derives the rest from it. Health events only
 * set that property; its subscription calls Redraw, which updates fill, texts and sound and ends
 * in CheckLoss. Start must run after injection, as it reads the maximum and makes the
 * subscriptions. CheckLoss also runs when the game state turns to Start, which catches a wall that
 * fell in another state.
 */
#include "Scripts/Concretes/Controllers/HealthBarController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Controllers {

using Enums::GameState;
using Helpers::Events::EventBus;
using Helpers::Events::PlayerHealthEvent;

void HealthBarController::Constructor(
    Abstracts::DataContainers::IPlayerDataContainer& playerDataContainer,
    Abstracts::Services::IGameService& gameService,
    Abstracts::Services::ISoundService& soundService) {
    _playerDataContainer = &playerDataContainer;
    _gameService = &gameService;
    _soundService = &soundService;
}

void HealthBarController::OnEnable() {
    _playerHealthBinding.Add<&HealthBarController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Register(_playerHealthBinding);
}

void HealthBarController::OnDisable() {
    _playerHealthBinding.Remove<&HealthBarController::HandleOnPlayerHealthEvent>(*this);
    EventBus<PlayerHealthEvent>::Deregister(_playerHealthBinding);
}

void HealthBarController::Start() {
    if (!_playerDataContainer || !_gameService) {
        Engine::Log::Error("HealthBarController on \"" + Owner().Name() +
                           "\" was not given its services; its scene needs a scene context.");
        return;
    }
    const float max = _playerDataContainer->MaxHealth();
    // Written as a negated comparison so that NaN is caught along with 0 and negative values.
    // Setup still continues after the warning.
    if (!(max > 0.0f)) {
        Engine::Log::Warning("HealthBarController: the wall's maximum health is " +
                             Engine::NumberFormat::Format(max, "") +
                             "; the health bar stays empty.");
    }
    // Maximum, cached value and current health are set before subscribing, so a first Redraw has a
    // valid divisor and sees no drop to sound.
    _maxHealth = max;
    _currentCacheHealth = max;
    _currentHealth.SetValue(max);
    _started = true;
    _disposableBag.Add(_currentHealth.Subscribe([this](float value) { Redraw(value); }));
    _disposableBag.Add(_gameService->GameState().Subscribe([this](GameState state) {
        if (state == GameState::Start) {
            CheckLoss();
        }
    }));
    if (_setWallHealth) {
        _setWallHealth(max);
    }
}

void HealthBarController::HandleOnPlayerHealthEvent(PlayerHealthEvent event) {
    // Overkill is cut to 0, so the text never shows a negative number after a hit.
    _currentHealth.SetValue(std::max(event.CurrentHealth, 0.0f));
}

void HealthBarController::Redraw(float value) {
    const bool hasMax = _maxHealth > 0.0f;
    if (Engine::Image* image = _healthImage.Get()) {
        image->SetFillAmount(hasMax ? value / _maxHealth : 0.0f);
    }
    // With a maximum of 100, health 36.4 fills 0.364 and reads "37/100". A further fall to 36.2
    // still rounds up to 37, so it makes no sound: only a drop in the shown number does.
    const float shown = std::ceil(value);
    const std::string text = Engine::NumberFormat::Composite("{0:0}/{1:0}", {shown, _maxHealth});
    for (const Engine::Ref<Engine::Text>& health : _healthTexts) {
        if (Engine::Text* target = health.Get()) {
            target->SetText(text);
        }
    }
    if (shown < _currentCacheHealth && _soundService) {
        _soundService->Play(Enums::SoundName::WallTakeDamage);
    }
    _currentCacheHealth = shown;
    CheckLoss();
}

void HealthBarController::CheckLoss() {
    // value / max <= 0 for any maximum above 0; a wall without health counts as down.
    if (_started && _currentHealth.Value() <= 0.0f &&
        _gameService->GameState().Value() == GameState::Start) {
        _gameService->GameState().SetValue(GameState::Lose);
    }
}

}  // namespace Quillbarrow::Controllers
