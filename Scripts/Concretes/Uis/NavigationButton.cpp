/*
 * A click plays the sound, then writes the carried state into the game service's state; a missing
 * service skips only its own step.
 */
#include "Scripts/Concretes/Uis/NavigationButton.h"

namespace Quillbarrow::Uis {

void NavigationButton::HandleOnButtonClicked() {
    PlayClick();
    SetGameState();
}

void NavigationButton::PlayClick() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
}

void NavigationButton::SetGameState() {
    if (_gameService) {
        _gameService->GameState().SetValue(_gameState);
    }
}

}  // namespace Quillbarrow::Uis
