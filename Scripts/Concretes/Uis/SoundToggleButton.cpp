/*
 * Restores the sound switch on start, saves it after a click and maps its two states to mixer
 * volumes; the state itself lives in the base toggle.
 */
#include "Scripts/Concretes/Uis/SoundToggleButton.h"

#include "Scripts/Concretes/Models/SoundSaveData.h"

namespace Quillbarrow::Uis {

void SoundToggleButton::Start() {
    bool isOn = true;
    if (_saveLoadService && _saveLoadService->HasKeyAvailable(SOUND_KEY)) {
        isOn = _saveLoadService->LoadDataProcess<Models::SoundSaveData>(SOUND_KEY, {true}).IsOn;
    }
    // Set before the base Start, so the base starts from the restored position.
    IsOn().SetValue(isOn);
    ToggleButton::Start();
}

void SoundToggleButton::HandleOnButtonClicked() {
    ToggleButton::HandleOnButtonClicked();
    // The base handles the click first, so the value saved is the one it leaves.
    if (_saveLoadService) {
        _saveLoadService->SaveDataProcess(SOUND_KEY, Models::SoundSaveData{IsOn().Value()});
    }
}

void SoundToggleButton::OnProcess() {
    if (_audioMixer) {
        _audioMixer->SetFloat(Engine::AudioMixer::MasterVolume, OnDecibels);
    }
}

void SoundToggleButton::OffProcess() {
    if (_audioMixer) {
        _audioMixer->SetFloat(Engine::AudioMixer::MasterVolume, OffDecibels);
    }
}

}  // namespace Quillbarrow::Uis
