#pragma once

#include "Scripts/Abstracts/Uis/BaseButton.h"

namespace Quillbarrow::Uis {

// Opens the battle's settings panel: a click sound, then OpenSettingsEvent.
class SettingsOpenButton final : public Abstracts::Uis::BaseButton {
protected:
    void HandleOnButtonClicked() override;
};

}  // namespace Quillbarrow::Uis
