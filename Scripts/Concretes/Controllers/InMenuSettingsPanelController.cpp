/*
 * Fades the menu's settings panel in and out in answer to two events. Each event has its own
 * binding and handler, and both handlers end in Fade, which differs only in target alpha and
 * interactivity. The bindings are registered while the component is enabled.
 */
#include "Scripts/Concretes/Controllers/InMenuSettingsPanelController.h"

#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Controllers {

using Helpers::Events::CloseMenuSettingsButtonEvent;
using Helpers::Events::EventBus;
using Helpers::Events::OpenMenuSettingsButtonEvent;

void InMenuSettingsPanelController::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _canvasGroupHandler);
}

void InMenuSettingsPanelController::OnEnable() {
    _openBinding.Add<&InMenuSettingsPanelController::HandleOnOpen>(*this);
    _closeBinding.Add<&InMenuSettingsPanelController::HandleOnClose>(*this);
    EventBus<OpenMenuSettingsButtonEvent>::Register(_openBinding);
    EventBus<CloseMenuSettingsButtonEvent>::Register(_closeBinding);
}

void InMenuSettingsPanelController::OnDisable() {
    // Undoes OnEnable completely, since that runs again on every enable and would add a handler
    // left here a second time.
    _openBinding.Remove<&InMenuSettingsPanelController::HandleOnOpen>(*this);
    _closeBinding.Remove<&InMenuSettingsPanelController::HandleOnClose>(*this);
    EventBus<OpenMenuSettingsButtonEvent>::Deregister(_openBinding);
    EventBus<CloseMenuSettingsButtonEvent>::Deregister(_closeBinding);
}

void InMenuSettingsPanelController::HandleOnOpen() {
    Fade(1.0f, true);
}

void InMenuSettingsPanelController::HandleOnClose() {
    Fade(0.0f, false);
}

void InMenuSettingsPanelController::Fade(float alpha, bool interactable) {
    // Without a handler the events pass with no effect.
    if (Handlers::CanvasGroupHandler* handler = _canvasGroupHandler.Get()) {
        handler->FadeInOutProcess(alpha, handler->Duration(), interactable);
    }
}

}  // namespace Quillbarrow::Controllers
