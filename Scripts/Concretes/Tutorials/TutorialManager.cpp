/*
 * Prepares the tutorials in Awake, listens to the game state from Start until OnDestroy, and picks
 * a tutorial when the state calls for one. Without its services it stays idle.
 */
#include "Scripts/Concretes/Tutorials/TutorialManager.h"

namespace Quillbarrow::Tutorials {

using Enums::GameState;

void TutorialManager::Awake() {
    if (!_saveLoadService || !_sceneManager) {
        return;
    }
    for (const auto& tutorial : _tutorials) {
        if (tutorial) {
            tutorial->Init(*_saveLoadService, *_sceneManager);
        }
    }
}

void TutorialManager::Start() {
    if (!_gameService) {
        return;
    }
    // The handler captures this, so the subscription goes into the bag that OnDestroy disposes.
    _disposableBag.Add(
        _gameService->GameState().Subscribe([this](GameState state) { HandleGameState(state); }));
}

void TutorialManager::OnDestroy() {
    _disposableBag.Dispose();
}

void TutorialManager::HandleGameState(GameState state) {
    if (state != GameState::Menu && state != GameState::Stop) {
        return;
    }
    // List order is priority: if the first is done and the second fits, the first is deactivated,
    // the second starts and the third is not touched.
    for (const auto& tutorial : _tutorials) {
        Tutorial* candidate = tutorial.Get();
        if (!candidate) {
            continue;
        }
        if (!candidate->IsDone() && candidate->IsCorrectScene()) {
            // Set before ProcessStart, so CurrentTutorial already answers with it during the
            // start.
            _currentTutorial = candidate;
            candidate->ProcessStart();
            return;
        }
        candidate->Owner().SetActive(false);
    }
}

}  // namespace Quillbarrow::Tutorials
