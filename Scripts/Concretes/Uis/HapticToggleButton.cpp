/*
 * Loads, applies and saves the haptics switch through the save service.
 */
#include "Scripts/Concretes/Uis/HapticToggleButton.h"

#include "Scripts/Concretes/Helpers/VibrationHelper.h"
#include "Scripts/Concretes/Models/HapticSaveData.h"

namespace Quillbarrow::Uis {

void HapticToggleButton::Start() {
    bool isOn = true;
    if (_saveLoadService && _saveLoadService->HasKeyAvailable(HAPTIC_KEY)) {
        isOn = _saveLoadService->LoadDataProcess<Models::HapticSaveData>(HAPTIC_KEY, {true}).IsOn;
    }
    // Set before the base Start, so the base begins with the saved position rather than its own.
    IsOn().SetValue(isOn);
    ToggleButton::Start();
}

void HapticToggleButton::HandleOnButtonClicked() {
    // The base handles the click first, and the value IsOn holds afterwards is the one saved.
    ToggleButton::HandleOnButtonClicked();
    if (_saveLoadService) {
        _saveLoadService->SaveDataProcess(HAPTIC_KEY, Models::HapticSaveData{IsOn().Value()});
    }
}

void HapticToggleButton::OnProcess() {
    Helpers::VibrationHelper::OnOffVibration(true);
}

void HapticToggleButton::OffProcess() {
    Helpers::VibrationHelper::OnOffVibration(false);
}

}  // namespace Quillbarrow::Uis
