#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"

namespace Quillbarrow::Engine {

using VoiceId = int;

// What plays the sound: SDL_mixer (or plain SDL audio) in the game, a recorder in tests. Each
// audio source owns one voice; playing a voice cuts what it was playing and starts again.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                      float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // The voice's source is gone; its resources may be reused.
    virtual void Release(VoiceId voice) = 0;
    // Linear gain applied to every voice, 0 silent, 1 unchanged.
    virtual void SetMasterGain(float gain) = 0;
};

}  // namespace Quillbarrow::Engine
