#pragma once

#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Uis {

// Opens the menu's settings panel: a click sound, then OpenMenuSettingsButtonEvent.
class OpenMenuSettingsButton final : public Abstracts::Uis::BaseButton {
protected:
    void HandleOnButtonClicked() override;
};

}  // namespace Quillbarrow::Uis
