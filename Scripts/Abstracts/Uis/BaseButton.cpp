/*
 * Pairs each click subscription with its removal through one stored handle, so a button that is
 * disabled and enabled again does not run its handler twice per click.
 */
#include "Scripts/Abstracts/Uis/BaseButton.h"

#include "Scripts/Concretes/Helpers/MonoExtensions.h"

namespace Quillbarrow::Abstracts::Uis {

void BaseButton::Awake() {
    Helpers::MonoExtensions::GetReference(*this, _button);
}

void BaseButton::OnEnable() {
    if (_button) {
        _clickListener = _button->OnClick().AddListener([this] { HandleOnButtonClicked(); });
    }
}

void BaseButton::OnDisable() {
    if (_button) {
        _button->OnClick().RemoveListener(_clickListener);
    }
    _clickListener = {};
}

}  // namespace Quillbarrow::Abstracts::Uis
