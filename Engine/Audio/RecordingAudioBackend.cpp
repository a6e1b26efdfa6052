/*
 * Appends play requests to a list, counts stops and gathers released voices in a set, and never
 * reaches an audio device.
 */
#include "Engine/Audio/RecordingAudioBackend.h"

namespace Quillbarrow::Engine {

void RecordingAudioBackend::Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                                 float volume) {
    // A null clip is still recorded, under an empty name, so the request is not lost.
    _played.push_back({voice, clip ? clip->Name() : std::string(), volume});
}

void RecordingAudioBackend::Stop(VoiceId) {
    ++_stops;
}

void RecordingAudioBackend::Release(VoiceId voice) {
    _released.insert(voice);
}

}  // namespace Quillbarrow::Engine
