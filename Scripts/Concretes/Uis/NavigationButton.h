#pragma once

#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Uis {

// Sets the game state it carries: Menu leads back to the menu, Game into a battle.
class NavigationButton : public Abstracts::Uis::BaseButton {
public:
    explicit NavigationButton(Enums::GameState gameState) : _gameState(gameState) {}

    void Constructor(Abstracts::Services::IGameService& gameService) {
        _gameService = &gameService;
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &NavigationButton::Constructor);
    }

protected:
    void HandleOnButtonClicked() override;
    void PlayClick();
    void SetGameState();

    Enums::GameState _gameState;
    Abstracts::Services::IGameService* _gameService = nullptr;
};

}  // namespace Quillbarrow::Uis
