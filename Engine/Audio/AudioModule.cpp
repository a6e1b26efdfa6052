/*
 * Connects voice ids, clips and the mixer to an audio backend. Callers create a voice, play and
 * stop clips on it, then release it; unknown ids are ignored. The backend is told what to do but
 * is not asked whether a sound has ended: that follows from the start time and length stored in
 * Play.
 */
#include "Engine/Audio/AudioModule.h"

#include <cmath>

#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

// The mixer's callback reaches the backend through this, so the module must stay at one address
// while the mixer can call it.
AudioModule::AudioModule(std::unique_ptr<IAudioBackend> backend)
    : _backend(std::move(backend)), _mixer([this](float gain) { _backend->SetMasterGain(gain); }) {}

AudioModule::~AudioModule() = default;

AudioModule* AudioModule::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<AudioModule>() : nullptr;
}

std::int64_t AudioModule::Now() {
    return Runtime::Current().Clock().NowNanoseconds();
}

VoiceId AudioModule::CreateVoice() {
    // Ids start at 1, leaving 0 free for AudioSource to mean that it has no voice.
    const VoiceId voice = _nextVoice++;
    _voices.emplace(voice, Voice{});
    return voice;
}

void AudioModule::ReleaseVoice(VoiceId voice) {
    // Erasing first makes a second release of the same id do nothing.
    if (_voices.erase(voice) > 0) {
        _backend->Stop(voice);
        _backend->Release(voice);
    }
}

void AudioModule::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume) {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || !clip) {
        return;
    }
    it->second.startNanoseconds = Now();
    it->second.lengthNanoseconds = std::llround(clip->LengthSeconds() * 1e9);
    it->second.playing = true;
    _backend->Play(voice, clip, volume);
}

void AudioModule::Stop(VoiceId voice) {
    const auto it = _voices.find(voice);
    if (it != _voices.end() && it->second.playing) {
        it->second.playing = false;
        _backend->Stop(voice);
    }
}

bool AudioModule::IsPlaying(VoiceId voice) const {
    const auto it = _voices.find(voice);
    if (it == _voices.end() || !it->second.playing) {
        return false;
    }
    // The playing flag stays set when a clip runs out, so elapsed time decides: a 0.5 s clip reads
    // false from 500000000 ns on.
    return Now() - it->second.startNanoseconds < it->second.lengthNanoseconds;
}

}  // namespace Quillbarrow::Engine
