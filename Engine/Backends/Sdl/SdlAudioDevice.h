#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <unordered_map>

#include "Engine/Audio/IAudioBackend.h"

namespace Quillbarrow::Engine {

// Audio on plain SDL: one output device and a mixing callback that sums the voices. Used where
// SDL_mixer is not available (the cross build).
class SdlAudioDevice final : public IAudioBackend {
public:
    // Opens the default output; throws std::runtime_error when SDL audio cannot start.
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetMasterGain(float gain) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in clip samples
        float volume = 1.0f;
    };

    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);

    SDL_AudioDeviceID _device = 0;
    int _rate = 44100;
    int _channels = 2;
    float _masterGain = 1.0f;
    std::unordered_map<VoiceId, Voice> _voices;  // touched under the device lock
};

}  // namespace Quillbarrow::Engine
