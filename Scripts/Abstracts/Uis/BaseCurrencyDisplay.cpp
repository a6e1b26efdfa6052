/*
 * Finds the text widget, has the subclass subscribe once a container is injected, and writes the
 * balances it is given as text.
 */
#include "Scripts/Abstracts/Uis/BaseCurrencyDisplay.h"

#include <string>

#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Abstracts::Uis {

void BaseCurrencyDisplay::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _displayText);
}

void BaseCurrencyDisplay::OnEnable() {
    if (_playerDataContainer) {
        AttachEventProcess();
    }
}

void BaseCurrencyDisplay::Show(int value) {
    Engine::Text* text = _displayText.Get();
    // _hasShown lets a first value of 0 through, since _shown also starts at 0.
    if (!text || (_hasShown && _shown == value)) {
        return;
    }
    _shown = value;
    _hasShown = true;
    text->SetText(std::to_string(value));
}

}  // namespace Quillbarrow::Abstracts::Uis
