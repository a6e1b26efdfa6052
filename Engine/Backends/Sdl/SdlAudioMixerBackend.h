#pragma once

#if defined(QB_HAS_MIXER)

#include <SDL2/SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"

namespace Quillbarrow::Engine {

// Audio through SDL_mixer: every voice owns a mixer channel, every clip becomes a chunk in the
// device's format the first time it plays, and the master gain is the mixer's master volume.
// The mixer library is loaded when the first backend opens.
class SdlAudioMixerBackend final : public IAudioBackend {
public:
    // Opens the default output; throws std::runtime_error when SDL audio or the mixer fails, or
    // the mixer library cannot be loaded.
    SdlAudioMixerBackend();
    ~SdlAudioMixerBackend() override;
    SdlAudioMixerBackend(const SdlAudioMixerBackend&) = delete;
    SdlAudioMixerBackend& operator=(const SdlAudioMixerBackend&) = delete;

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetMasterGain(float gain) override;

private:
    struct Mixer;
    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address in use
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    int ChannelOf(VoiceId voice);

    const Mixer* _mixer;
    int _rate = 0;
    Uint16 _format = 0;
    int _channels = 0;
    std::unordered_map<const AudioClip*, Chunk> _chunks;
    std::unordered_map<VoiceId, int> _voiceChannels;
    std::vector<int> _freeChannels;
    int _allocatedChannels = 0;
};

}  // namespace Quillbarrow::Engine

#endif
