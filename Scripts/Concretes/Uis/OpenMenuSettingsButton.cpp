/*
 * Turns a click into a bus event, so the button needs no reference to the panel; without a sound
 * service the event is still raised.
 */
#include "Scripts/Concretes/Uis/OpenMenuSettingsButton.h"

#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/OpenMenuSettingsButtonEvent.h"

namespace Quillbarrow::Uis {

void OpenMenuSettingsButton::HandleOnButtonClicked() {
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
    Helpers::Events::EventBus<Helpers::Events::OpenMenuSettingsButtonEvent>::Raise({});
}

}  // namespace Quillbarrow::Uis
