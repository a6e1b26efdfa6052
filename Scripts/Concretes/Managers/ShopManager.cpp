/*
 * Drives the shop panel from the game state. Enabling subscribes to the state, each state may open
 * or close the shop, and both of those end in one slide of the panel. The panel's width is set
 * once at Start from the camera taken in Awake. The buttons are gathered into one list, so that
 * locking and unlocking treat them alike.
 */
#include "Scripts/Concretes/Managers/ShopManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Ui/UiTweens.h"

namespace Quillbarrow::Managers {

using Enums::GameState;

ShopManager::ShopManager(Fields fields, Engine::RectTransform& shopRectTransform, Buttons buttons)
    : _minWidth(fields.MinWidth),
      _maxWidth(fields.MaxWidth),
      _shopRectTransform(shopRectTransform),
      _ease(fields.Ease),
      _openPosition(fields.OpenPosition),
      _closedPosition(fields.ClosedPosition),
      _fightButton(buttons.Fight),
      _warriorUpgradeButton(buttons.Warrior),
      _archerUpgradeButton(buttons.Archer),
      _wizardUpgradeButton(buttons.Wizard),
      _moreManaButton(buttons.MoreMana),
      _manaSpeedButton(buttons.ManaSpeed),
      _extraNodeBuyingButton(buttons.ExtraNode),
      _bonusUpgradeButton(buttons.Bonus),
      _healUpgradeButton(buttons.Heal),
      _gemUpgradeButton(buttons.Gem) {}

void ShopManager::Awake() {
    _camera = Engine::Camera::Main();
}

void ShopManager::OnEnable() {
    // Without an injected game service there is nothing to subscribe to, so injection has to come
    // before this call.
    if (!_gameService) {
        return;
    }
    _stateDisposableBag.Add(
        _gameService->GameState().Subscribe([this](GameState state) { HandleGameState(state); }));
}

void ShopManager::OnDisable() {
    _stateDisposableBag.Dispose();
}

void ShopManager::Start() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        Engine::Log::Error("_camera reference need to attached!!! (" + Owner().Name() + ")");
        return;
    }
    if (Engine::RectTransform* panel = _shopRectTransform.Get()) {
        // The camera's pixel width is held between the authored limits and the height is kept:
        // with limits 600 and 1200, a width of 1920 gives 1200.
        const float width =
            std::clamp(static_cast<float>(camera->PixelWidth()), _minWidth, _maxWidth);
        panel->SetSizeDelta({width, panel->SizeDelta().y});
    }
}

void ShopManager::HandleGameState(GameState state) {
    if (state == GameState::Start) {
        CloseShop();
    } else if (state == GameState::Stop && _lastState != GameState::Pause) {
        OpenShop();
    }
    // Recorded for every state, also those that move nothing; otherwise a Pause would go unnoticed
    // by the Stop after it.
    _lastState = state;
}

void ShopManager::OpenShop() {
    _isOpen = true;
    _playerController->DoMoveYDirection(BoardOpenY);
    _playerController->CanTouchOrNot(true);
    MovePanel(_openPosition);
}

void ShopManager::CloseShop() {
    _isOpen = false;
    _playerController->CanTouchOrNot(false);
    _playerController->DoMoveYDirection(0.0f);
    MovePanel(_closedPosition);
}

void ShopManager::MovePanel(Engine::Float2 position) {
    Engine::RectTransform* panel = _shopRectTransform.Get();
    if (!panel) {
        return;
    }
    // Stops a slide still under way, so that an open followed quickly by a close does not leave
    // two tweens pulling the panel to different places.
    _panelTween.Kill();
    _panelTween = Engine::UiTweens::AnchorPos(*panel, position, MoveDuration);
    _panelTween.SetEase(_ease);
}

std::vector<Abstracts::Uis::BaseButton*> ShopManager::ButtonsInOrder() const {
    // Slots left unset stay in the list as null, so both callers test each entry.
    std::vector<Abstracts::Uis::BaseButton*> buttons{_fightButton};
    for (Abstracts::Uis::BaseShopButton* priced : PricedButtonsInOrder()) {
        buttons.push_back(priced);
    }
    return buttons;
}

std::vector<Abstracts::Uis::BaseShopButton*> ShopManager::PricedButtonsInOrder() const {
    return {_warriorUpgradeButton, _archerUpgradeButton, _wizardUpgradeButton,
            _bonusUpgradeButton,   _healUpgradeButton,   _gemUpgradeButton,
            _moreManaButton,       _manaSpeedButton,     _extraNodeBuyingButton};
}

void ShopManager::EnableAllButtons() {
    for (Abstracts::Uis::BaseButton* button : ButtonsInOrder()) {
        if (!button) {
            continue;
        }
        if (Engine::Button* widget = button->GetButton()) {
            // Unlocking has to come before the price check below; the other way round, it would
            // undo the lock that the check sets.
            widget->SetInteractable(true);
        }
        if (auto* priced = dynamic_cast<Abstracts::Uis::BaseShopButton*>(button)) {
            priced->SetEvent();  // its check locks it again, and a "MAX" one stays locked
        }
    }
}

void ShopManager::DisableAllButtons() {
    for (Abstracts::Uis::BaseButton* button : ButtonsInOrder()) {
        if (!button) {
            continue;
        }
        if (Engine::Button* widget = button->GetButton()) {
            widget->SetInteractable(false);
        }
        // The cast picks out the priced buttons; for the others, switching the widget off is all
        // that happens.
        if (auto* priced = dynamic_cast<Abstracts::Uis::BaseShopButton*>(button)) {
            priced->SetTutorial();
        }
    }
}

}  // namespace Quillbarrow::Managers
