/*
 * Puts each wave report from the level service on a banner. The handler is registered only while
 * the component is enabled. Each report renews the cancellation source and starts a flow that
 * writes the text, fades the group in, waits, then fades it out.
 */
#include "Scripts/Concretes/Controllers/WaveInfoPanelController.h"

#include <string>

#include "Engine/Async/Async.h"

namespace Quillbarrow::Controllers {

using Enums::GameState;
using Handler = Abstracts::Services::ILevelService::CurrentWaveValueHandler;

void WaveInfoPanelController::OnEnable() {
    if (_levelService) {
        _levelService->AddOnCurrentWaveValue(
            Handler::Bind<&WaveInfoPanelController::HandleOnCurrentWaveValue>(*this));
    }
}

void WaveInfoPanelController::OnDisable() {
    if (_levelService) {
        _levelService->RemoveOnCurrentWaveValue(
            Handler::Bind<&WaveInfoPanelController::HandleOnCurrentWaveValue>(*this));
    }
}

void WaveInfoPanelController::HandleOnCurrentWaveValue(GameState state, int currentWaveCount) {
    // Renewed before Token() is read, so the new flow holds a token that the next report can
    // cancel.
    _banner.Renew();
    Engine::Forget(WaveInfoProcessAsync(state, currentWaveCount, _banner.Token()),
                   "WaveInfoProcessAsync");
}

Engine::Task<> WaveInfoPanelController::WaveInfoProcessAsync(GameState state, int currentWaveCount,
                                                             Engine::CancellationToken token) {
    if (Engine::Text* text = _infoText.Get()) {
        if (state == GameState::Stop) {
            text->SetText("Wave " + std::to_string(currentWaveCount) + " Completed");
        } else if (state == GameState::Start) {
            // The count is one behind at a start: 1 gives "Wave 2 Start", while Stop with 1 gives
            // "Wave 1 Completed".
            text->SetText("Wave " + std::to_string(currentWaveCount + 1) + " Start");
        }
    }
    Fade(1.0f, true);
    // Fade only starts a tween, so this wait includes the fade-in: a 0.5 second fade leaves 1.5
    // seconds at full alpha.
    co_await Engine::Delay(ShowMilliseconds, token);
    Fade(0.0f, false);
}

void WaveInfoPanelController::Fade(float alpha, bool interactable) {
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(alpha, handler->Duration(), interactable);
    }
}

}  // namespace Quillbarrow::Controllers
