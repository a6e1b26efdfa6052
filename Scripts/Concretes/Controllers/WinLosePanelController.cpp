/*
 * Turns the end of a battle into a result screen. The subscription made on enable passes states to
 * the handler, which acts on Win and Lose and ignores the rest. Both go through one path that
 * activates the panel, fades in the canvas group they share and plays the sound.
 */
#include "Scripts/Concretes/Controllers/WinLosePanelController.h"

namespace Quillbarrow::Controllers {

using Enums::GameState;

void WinLosePanelController::OnEnable() {
    if (_gameService) {
        _disposableBag.Add(_gameService->GameState().Subscribe(
            [this](GameState state) { HandleOnGameState(state); }));
    }
}

void WinLosePanelController::HandleOnGameState(GameState state) {
    if (state == GameState::Win) {
        Show(_fields.winPanel, Enums::SoundName::Win);
        if (Engine::GameObject* confetti = _fields.conffetiObject.Get()) {
            confetti->SetActive(true);
        }
    } else if (state == GameState::Lose) {
        Show(_fields.losePanel, Enums::SoundName::Lose);
    }
}

void WinLosePanelController::Show(const Engine::Ref<Engine::GameObject>& panel,
                                  Enums::SoundName sound) {
    // Each part is checked on its own, so a missing panel or handler does not silence the sound.
    if (Engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
    if (Handlers::CanvasGroupHandler* handler = _fields.canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(1.0f, handler->Duration(), true);
    }
    if (_soundService) {
        _soundService->Play(sound);
    }
}

}  // namespace Quillbarrow::Controllers
