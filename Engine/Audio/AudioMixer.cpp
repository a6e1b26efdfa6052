/*
 * Stores decibel settings by name and passes the master one to a callback as linear gain. The
 * constructor fills the table and SetFloat refuses names not in it, so the set of parameters stays
 * fixed.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

AudioMixer::AudioMixer(std::function<void(float gain)> applyMasterGain)
    : _applyMasterGain(std::move(applyMasterGain)) {
    // Starts at 0 dB without invoking the callback; the first gain is sent by SetFloat.
    _parameters.emplace(MasterVolume, 0.0f);
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        Log::Warning("Audio mixer has no exposed parameter \"" + std::string(name) + "\".");
        return false;
    }
    // NaN is handled apart because clamp would let it through.
    it->second =
        std::isnan(decibels) ? SilentDecibels : std::clamp(decibels, SilentDecibels, MaxDecibels);
    if (name == MasterVolume && _applyMasterGain) {
        _applyMasterGain(DecibelsToGain(it->second));
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) {
        return false;
    }
    decibels = it->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Makes the floor truly silent, where the formula would give 0.0001. Above it, -20 dB gives
    // 0.1 and 20 dB gives 10.
    if (decibels <= SilentDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Quillbarrow::Engine
