#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Core/RuntimeModule.h"

namespace Quillbarrow::Engine {

// The process-wide audio: the backend, the mixer and the clip library, and the voices of every
// audio source. Whether a voice is playing is measured on the runtime's clock (the clip's
// length since it started), so it reads the same headless and with a sound card.
class AudioModule final : public RuntimeModule {
public:
    explicit AudioModule(std::unique_ptr<IAudioBackend> backend);
    ~AudioModule() override;

    // The current runtime's audio module, or null.
    [[nodiscard]] static AudioModule* Find();

    [[nodiscard]] AudioMixer& Mixer() { return _mixer; }
    [[nodiscard]] AudioClipLibrary& Clips() { return _clips; }
    [[nodiscard]] IAudioBackend& Backend() { return *_backend; }

    [[nodiscard]] VoiceId CreateVoice();
    void ReleaseVoice(VoiceId voice);
    // Starts the clip from its beginning, cutting whatever the voice was playing.
    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume);
    void Stop(VoiceId voice);
    [[nodiscard]] bool IsPlaying(VoiceId voice) const;

    [[nodiscard]] FrameStages Stages() const override { return {}; }

private:
    struct Voice {
        std::int64_t startNanoseconds = 0;
        std::int64_t lengthNanoseconds = 0;
        bool playing = false;
    };

    [[nodiscard]] static std::int64_t Now();

    std::unique_ptr<IAudioBackend> _backend;
    AudioMixer _mixer;
    AudioClipLibrary _clips;
    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextVoice = 1;
};

}  // namespace Quillbarrow::Engine
