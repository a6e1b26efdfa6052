#pragma once

#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Uis {

// Closes the menu's settings panel: a click sound, then CloseMenuSettingsButtonEvent.
class CloseMenuSettingsButton final : public Abstracts::Uis::BaseButton {
protected:
    void HandleOnButtonClicked() override;
};

}  // namespace Quillbarrow::Uis
