/*
 * Fades a covering canvas in or out around a scene change. Start launches StartAsync, which
 * applies the opening behaviour chosen by the two flags, while a battle button event covers the
 * screen through the same Fade.
 */
#include "Scripts/Concretes/Controllers/LoadingCanvasController.h"

#include "Engine/Async/Async.h"
#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Controllers {

using Helpers::Events::BattleButtonPressEvent;
using Helpers::Events::EventBus;

void LoadingCanvasController::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _canvasGroupHandler);
}

void LoadingCanvasController::OnEnable() {
    _battleButtonBinding.Add<&LoadingCanvasController::HandleOnBattleButtonPress>(*this);
    EventBus<BattleButtonPressEvent>::Register(_battleButtonBinding);
}

void LoadingCanvasController::OnDisable() {
    _battleButtonBinding.Remove<&LoadingCanvasController::HandleOnBattleButtonPress>(*this);
    EventBus<BattleButtonPressEvent>::Deregister(_battleButtonBinding);
}

void LoadingCanvasController::Start() {
    // Start cannot await, so the task is let go under a name of its own.
    Engine::Forget(StartAsync(), "LoadingCanvasController.Start");
}

void LoadingCanvasController::HandleOnBattleButtonPress() {
    Fade(1.0f, true);
}

Engine::Task<> LoadingCanvasController::StartAsync() {
    // _isClose wins when both flags are set; with neither, the canvas stays as it was.
    if (_isClose) {
        co_await Engine::Delay(CloseDelayMilliseconds);
        Fade(0.0f, false);
    } else if (_isOpen) {
        Fade(1.0f, true);
    }
}

void LoadingCanvasController::Fade(float alpha, bool interactable) {
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(alpha, handler->Duration(), interactable);
    }
}

}  // namespace Quillbarrow::Controllers
