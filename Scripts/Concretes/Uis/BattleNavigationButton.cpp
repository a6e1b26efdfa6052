/*
 * Runs the battle button's click as one flow: sound, event, pause, then the state change.
 * _isProcessing spans all of it.
 */
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"

#include "Engine/Async/Async.h"
#include "Scripts/Concretes/Helpers/Events/BattleButtonPressEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"

namespace Quillbarrow::Uis {

void BattleNavigationButton::HandleOnButtonClicked() {
    if (_isProcessing) {
        return;
    }
    // Set before the task starts, so a second click returns above until the flow's last step
    // clears it.
    _isProcessing = true;
    Engine::Forget(BattleProcessAsync(), "BattleProcessAsync");
}

Engine::Task<> BattleNavigationButton::BattleProcessAsync() {
    PlayClick();
    Helpers::Events::EventBus<Helpers::Events::BattleButtonPressEvent>::Raise({});
    co_await Engine::Delay(DelayMilliseconds);
    SetGameState();
    _isProcessing = false;
}

}  // namespace Quillbarrow::Uis
