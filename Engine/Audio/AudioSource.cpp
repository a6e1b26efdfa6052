/*
 * Plays a component's clip through the current AudioModule, looked up on each call, so a runtime
 * without audio is tolerated. The voice is created on the first successful Play, reused by later
 * ones and released in OnDestroy.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/AudioModule.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    AudioModule* audio = AudioModule::Find();
    if (!audio) {
        Log::Warning("No audio module: \"" + Owner().Name() + "\" cannot play.");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source (\"" + Owner().Name() + "\").");
        return;
    }
    // A source without a clip returns quietly, before a voice is created for it.
    if (!_clip) {
        return;
    }
    // Keeping one voice per source is what makes a repeated Play restart the sound instead of
    // layering it.
    if (_voice == 0) {
        _voice = audio->CreateVoice();
    }
    audio->Play(_voice, _clip, _volume);
}

void AudioSource::Stop() {
    if (AudioModule* audio = AudioModule::Find(); audio && _voice != 0) {
        audio->Stop(_voice);
    }
}

bool AudioSource::IsPlaying() const {
    const AudioModule* audio = AudioModule::Find();
    return audio && _voice != 0 && audio->IsPlaying(_voice);
}

void AudioSource::OnDestroy() {
    if (AudioModule* audio = AudioModule::Find(); audio && _voice != 0) {
        audio->ReleaseVoice(_voice);
    }
    // Back to 0, so later Stop and IsPlaying calls do not use a released id.
    _voice = 0;
}

}  // namespace Quillbarrow::Engine
