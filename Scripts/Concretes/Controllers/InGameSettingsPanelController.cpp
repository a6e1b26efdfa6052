/*
 * Opens and closes the battle's settings panel and pauses the game meanwhile. An open event and
 * the close button lead to the two handlers, which share _lastState: it holds the state to give
 * back, and None means this panel holds no pause. Both are connected in OnEnable and released in
 * OnDisable.
 */
#include "Scripts/Concretes/Controllers/InGameSettingsPanelController.h"

#include <utility>

namespace Quillbarrow::Controllers {

using Enums::GameState;
using Helpers::Events::EventBus;
using Helpers::Events::OpenSettingsEvent;

namespace {

bool IsPausable(GameState state) {
    return state == GameState::Start || state == GameState::Stop;
}

}  // namespace

void InGameSettingsPanelController::OnEnable() {
    _openSettingsEventBinding.Add<&InGameSettingsPanelController::HandleOnOpenSettingsEvent>(*this);
    EventBus<OpenSettingsEvent>::Register(_openSettingsEventBinding);
    if (Engine::Button* close = _closeButton.Get()) {
        _closeListener = close->OnClick().AddListener([this] { HandleOnCloseButtonClicked(); });
    }
}

void InGameSettingsPanelController::OnDisable() {
    _openSettingsEventBinding.Remove<&InGameSettingsPanelController::HandleOnOpenSettingsEvent>(
        *this);
    EventBus<OpenSettingsEvent>::Deregister(_openSettingsEventBinding);
    if (Engine::Button* close = _closeButton.Get()) {
        close->OnClick().RemoveListener(_closeListener);
    }
    _closeListener = {};
}

void InGameSettingsPanelController::HandleOnOpenSettingsEvent() {
    PlayClick();
    Fade(1.0f, true);
    // The click and fade above happen on every open, but a pause already held is not taken again.
    // Otherwise a second open could replace the remembered state.
    if (!_gameService || _lastState != GameState::None) {
        return;
    }
    const GameState state = _gameService->GameState().Value();
    if (IsPausable(state)) {
        // Remembered before the change, so listeners to Pause already see it in LastState().
        _lastState = state;
        _gameService->GameState().SetValue(GameState::Pause);
    }
}

void InGameSettingsPanelController::HandleOnCloseButtonClicked() {
    PlayClick();
    Fade(0.0f, false);
    // Reads and clears in one step, before any listener hears of the restored state. Opened during
    // Start, the panel holds Start; closing sets Start again, and a second close finds None and
    // changes no state.
    const GameState restore = std::exchange(_lastState, GameState::None);
    // Only the pause this panel made is undone; a state someone set meanwhile stands.
    if (_gameService && restore != GameState::None &&
        _gameService->GameState().Value() == GameState::Pause) {
        _gameService->GameState().SetValue(restore);
    }
}

void InGameSettingsPanelController::PlayClick() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
}

void InGameSettingsPanelController::Fade(float alpha, bool interactable) {
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(alpha, handler->Duration(), interactable);
    }
}

}  // namespace Quillbarrow::Controllers
