/*
 * Plays the click sound and sets the game state to Start, each only if its service is there.
 */
#include "Scripts/Concretes/Uis/FightButton.h"

namespace Quillbarrow::Uis {

void FightButton::HandleOnButtonClicked() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
    if (_gameService) {
        _gameService->GameState().SetValue(Enums::GameState::Start);
    }
}

}  // namespace Quillbarrow::Uis
