/*
 * Turns the calls of the audio interface into plain records that the getters read back. Play adds
 * to a list in call order, Stop to a counter and Release to a set, while the master gain keeps its
 * last value.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"

namespace Quillbarrow::Engine {

// Plays nothing: records every request so tests can ask what was played and at what gain.
class RecordingAudioBackend final : public IAudioBackend {
public:
    // Holds the clip's name as a copy, so a record does not keep the clip alive.
    struct PlayRecord {
        VoiceId voice;
        std::string clip;
        float volume;
    };

    void Play(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume) override;
    void Stop(VoiceId voice) override;
    void Release(VoiceId voice) override;
    void SetMasterGain(float gain) override { _masterGain = gain; }

    [[nodiscard]] const std::vector<PlayRecord>& Played() const { return _played; }
    [[nodiscard]] int StopCount() const { return _stops; }
    [[nodiscard]] float MasterGain() const { return _masterGain; }
    // Counts distinct voices: releasing voice 3 twice gives 1.
    [[nodiscard]] std::size_t ReleasedCount() const { return _released.size(); }
    // Empties the play list only; stops, released voices and master gain carry on.
    void ClearRecord() { _played.clear(); }

private:
    std::vector<PlayRecord> _played;
    std::unordered_set<VoiceId> _released;
    int _stops = 0;
    float _masterGain = 1.0f;
};

}  // namespace Quillbarrow::Engine
