/*
 * Writes the player's mana speed into a set of texts. Enabling subscribes to the controller's
 * value, and each speed delivered is formatted once, then written to every text whose reference
 * still resolves.
 */
#include "Scripts/Concretes/Uis/ManaSpeedDisplay.h"

#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Uis {

void ManaSpeedDisplay::OnEnable() {
    if (_playerController) {
        _disposableBag.Add(
            _playerController->CurrentManaSpeed().Subscribe([this](float speed) { Show(speed); }));
    }
}

void ManaSpeedDisplay::Show(float speed) {
    const std::string shown = Engine::NumberFormat::Format(speed, "0");
    for (const Engine::Ref<Engine::Text>& text : _texts) {
        if (Engine::Text* target = text.Get()) {
            target->SetText(shown);
        }
    }
}

}  // namespace Quillbarrow::Uis
