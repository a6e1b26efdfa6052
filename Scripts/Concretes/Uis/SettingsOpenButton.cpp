/*
 * Turns a click into a bus event, raised with or without a sound service. The log line follows the
 * event, so it marks that Raise has returned.
 */
#include "Scripts/Concretes/Uis/SettingsOpenButton.h"

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/OpenSettingsEvent.h"

namespace Quillbarrow::Uis {

void SettingsOpenButton::HandleOnButtonClicked() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
    Helpers::Events::EventBus<Helpers::Events::OpenSettingsEvent>::Raise({});
    Engine::Log::Info("Open settings button triggered!!!");
}

}  // namespace Quillbarrow::Uis
