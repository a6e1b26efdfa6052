/*
 * Answers a click with a sound, if there is a sound service, and an event that is raised either
 * way, so listeners do the closing.
 */
#include "Scripts/Concretes/Uis/CloseMenuSettingsButton.h"

#include "Scripts/Concretes/Helpers/Events/CloseMenuSettingsButtonEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"

namespace Quillbarrow::Uis {

void CloseMenuSettingsButton::HandleOnButtonClicked() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
    Helpers::Events::EventBus<Helpers::Events::CloseMenuSettingsButtonEvent>::Raise({});
}

}  // namespace Quillbarrow::Uis
