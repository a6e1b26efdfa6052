#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillbarrow::Engine {

// The mixer's exposed parameters, in decibels. "MasterVolume" scales every voice: 0 dB leaves
// them as they are, -80 dB (the floor) silences them; voices keep playing either way.
class AudioMixer {
public:
    static constexpr std::string_view MasterVolume = "MasterVolume";
    static constexpr float SilentDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    explicit AudioMixer(std::function<void(float gain)> applyMasterGain);

    // False, with a warning, for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;

    // -80 dB and below give 0.
    [[nodiscard]] static float DecibelsToGain(float decibels);

private:
    std::map<std::string, float, std::less<>> _parameters;
    std::function<void(float)> _applyMasterGain;
};

}  // namespace Quillbarrow::Engine
