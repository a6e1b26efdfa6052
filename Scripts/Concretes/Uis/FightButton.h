/*
 * Declares the button that moves the shared game state to Start when clicked.
 */
#pragma once

#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Uis {

// Starts the next wave.
class FightButton final : public Abstracts::Uis::BaseButton {
public:
    void Constructor(Abstracts::Services::IGameService& gameService) {
        _gameService = &gameService;
    }
    void Inject(Engine::Injector& injector) override {
        // The base has its own injection, which an override replaces, so it must be called here as
        // well.
        BaseButton::Inject(injector);
        injector.Invoke(*this, &FightButton::Constructor);
    }

protected:
    void HandleOnButtonClicked() override;

private:
    Abstracts::Services::IGameService* _gameService = nullptr;
};

}  // namespace Quillbarrow::Uis
