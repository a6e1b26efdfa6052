#pragma once

#include <string_view>

#include "Engine/Audio/AudioModule.h"
#include "Scripts/Abstracts/Uis/ToggleButton.h"

namespace Quillbarrow::Uis {

// The sound switch: saved under "soundkey", it sets the mixer's master volume to 0 dB (on) or
// -80 dB (off). No saved position means on.
class SoundToggleButton final : public Abstracts::Uis::ToggleButton {
public:
    static constexpr std::string_view SOUND_KEY = "soundkey";
    static constexpr float OnDecibels = 0.0f;
    static constexpr float OffDecibels = -80.0f;

    using ToggleButton::ToggleButton;

    void Constructor(Engine::AudioModule& audio) { _audioMixer = &audio.Mixer(); }
    void Inject(Engine::Injector& injector) override {
        ToggleButton::Inject(injector);
        injector.Invoke(*this, &SoundToggleButton::Constructor);
    }

protected:
    void Start() override;
    void HandleOnButtonClicked() override;
    void OnProcess() override;
    void OffProcess() override;

private:
    Engine::AudioMixer* _audioMixer = nullptr;
};

}  // namespace Quillbarrow::Uis
