#pragma once

#include <string_view>

#include "Scripts/Abstracts/Uis/ToggleButton.h"

namespace Quillbarrow::Uis {

// The haptics switch: saved under "haptickey", it turns the process-wide haptics on or off. No
// saved position means on.
class HapticToggleButton final : public Abstracts::Uis::ToggleButton {
public:
    static constexpr std::string_view HAPTIC_KEY = "haptickey";

    using ToggleButton::ToggleButton;

protected:
    void Start() override;
    void HandleOnButtonClicked() override;
    void OnProcess() override;
    void OffProcess() override;
};

}  // namespace Quillbarrow::Uis
