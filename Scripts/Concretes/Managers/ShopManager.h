/*
 * Declares the shop's controller, which joins a sliding panel, its buttons and the game state.
 * Authored values and buttons come in through the constructor, while the player controller and
 * game service arrive later by injection. The state subscription lives from enable to disable.
 * Other code reaches the buttons through the service interface, one by one or all at once.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Math/Float2.h"
#include "Engine/Reactive/DisposableBag.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Concretes/Uis/ExtraNodeBuyingButton.h"
#include "Scripts/Concretes/Uis/FightButton.h"
#include "Scripts/Concretes/Uis/ManaUpgradeButton.h"
#include "Scripts/Concretes/Uis/SoldierUpgradeButton.h"

namespace Quillbarrow::Managers {

// The shop between waves: the panel slides in when the game enters Stop (not when it comes back
// from Pause) and out at Start, chain input is off while it is open, and the board's object moves
// down out of its way. The panel moves in the canvas's anchored coordinates, so it lands in the
// same place at every window size.
class ShopManager final : public Engine::Component,
                          public Engine::IInjectable,
                          public Abstracts::Services::IShopService {
public:
    static constexpr float MoveDuration = 1.0f;
    // The height passed to the player controller on opening; closing passes 0, so the board rests
    // at 0.
    static constexpr float BoardOpenY = -7.0f;

    struct Fields {
        // MinWidth must not exceed MaxWidth, because std::clamp requires ordered limits. The
        // defaults, 0 and 100000, leave ordinary window widths unchanged.
        float MinWidth = 0.0f;
        float MaxWidth = 100000.0f;
        Engine::Ease Ease = Engine::Ease::OutQuad;
        Engine::Float2 OpenPosition;    // the panel's anchored position while open
        Engine::Float2 ClosedPosition;  // and while closed, off the screen
    };
    // Slots may stay null for the bulk enable and disable, which skip them. The single-button
    // accessors dereference their slot, so it must be filled before its accessor is used.
    struct Buttons {
        Uis::FightButton* Fight = nullptr;
        Uis::SoldierUpgradeButton* Warrior = nullptr;
        Uis::SoldierUpgradeButton* Archer = nullptr;
        Uis::SoldierUpgradeButton* Wizard = nullptr;
        Uis::MoreManaButton* MoreMana = nullptr;
        Uis::ManaSpeedButton* ManaSpeed = nullptr;
        Uis::ExtraNodeBuyingButton* ExtraNode = nullptr;
        Uis::SoldierUpgradeButton* Bonus = nullptr;
        Uis::SoldierUpgradeButton* Heal = nullptr;
        Uis::SoldierUpgradeButton* Gem = nullptr;
    };

    // Only stores what it is given; the panel is not resized or moved until the lifecycle methods
    // and state changes run.
    ShopManager(Fields fields, Engine::RectTransform& shopRectTransform, Buttons buttons);

    // Must run before OnEnable, which subscribes only when the game service is set, and before any
    // state is handled, since opening and closing use the player controller.
    void Constructor(Abstracts::Controllers::IPlayerController& playerController,
                     Abstracts::Services::IGameService& gameService) {
        _playerController = &playerController;
        _gameService = &gameService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &ShopManager::Constructor);
    }

    [[nodiscard]] Abstracts::Uis::BaseButton& FightButton() override { return *_fightButton; }
    [[nodiscard]] Abstracts::Uis::BaseButton& WarriorUpgradeButton() override {
        return *_warriorUpgradeButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& ArcherUpgradeButton() override {
        return *_archerUpgradeButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& WizardUpgradeButton() override {
        return *_wizardUpgradeButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& BonusUpgradeButton() override {
        return *_bonusUpgradeButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& MoreManaButton() override { return *_moreManaButton; }
    [[nodiscard]] Abstracts::Uis::BaseButton& ManaSpeedButton() override {
        return *_manaSpeedButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& ExtraNodeBuyingButton() override {
        return *_extraNodeBuyingButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& HealUpgradeButton() override {
        return *_healUpgradeButton;
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& GemUpgradeButton() override {
        return *_gemUpgradeButton;
    }
    // Makes each button interactable, then lets the priced ones run their own check, so a button
    // can end up locked after this call.
    void EnableAllButtons() override;
    // Switches off each button's widget and also puts the priced ones into their tutorial state.
    void DisableAllButtons() override;

    // Follows the latest open or close, not the panel's position: it is already true while the
    // panel slides in and already false while it slides out.
    [[nodiscard]] bool IsOpen() const { return _isOpen; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void HandleGameState(Enums::GameState state);
    void OpenShop();
    void CloseShop();
    void MovePanel(Engine::Float2 position);
    // The fight button first, then the priced ones; entries can be null.
    [[nodiscard]] std::vector<Abstracts::Uis::BaseButton*> ButtonsInOrder() const;
    [[nodiscard]] std::vector<Abstracts::Uis::BaseShopButton*> PricedButtonsInOrder() const;

    float _minWidth;
    float _maxWidth;
    // Tested before each use, so once the panel is gone, resizing and sliding do nothing.
    Engine::Ref<Engine::RectTransform> _shopRectTransform;
    Engine::Ease _ease;
    Engine::Float2 _openPosition;
    Engine::Float2 _closedPosition;
    // The button pointers are non-owning: the buttons must live as long as this manager uses them.
    Uis::FightButton* _fightButton;
    Uis::SoldierUpgradeButton* _warriorUpgradeButton;
    Uis::SoldierUpgradeButton* _archerUpgradeButton;
    Uis::SoldierUpgradeButton* _wizardUpgradeButton;
    Uis::MoreManaButton* _moreManaButton;
    Uis::ManaSpeedButton* _manaSpeedButton;
    Uis::ExtraNodeBuyingButton* _extraNodeBuyingButton;
    Uis::SoldierUpgradeButton* _bonusUpgradeButton;
    Uis::SoldierUpgradeButton* _healUpgradeButton;
    Uis::SoldierUpgradeButton* _gemUpgradeButton;
    Abstracts::Controllers::IPlayerController* _playerController = nullptr;
    Abstracts::Services::IGameService* _gameService = nullptr;
    // Holds the state subscription, whose callback captures this object; OnDisable disposes of it
    // so that no state is handled while disabled.
    Engine::DisposableBag _stateDisposableBag;
    Engine::Ref<Engine::Camera> _camera;
    // Starts as None, so a Stop that arrives as the very first state opens the shop.
    Enums::GameState _lastState = Enums::GameState::None;
    // Kept so that the next move can stop the slide before it.
    Engine::Tween _panelTween;
    bool _isOpen = false;
};

}  // namespace Quillbarrow::Managers
