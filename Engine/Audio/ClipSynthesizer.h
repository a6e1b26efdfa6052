#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundDefinition.h"

namespace Quillbarrow::Engine {

// Renders a sound definition into a clip: every layer's notes summed, shaped by their envelopes,
// scaled by the sound's volume and clipped to [-1, 1]. Noise is seeded from the layer's place,
// so one definition always gives the same samples.
class ClipSynthesizer {
public:
    static constexpr int DefaultSampleRate = 44100;

    [[nodiscard]] static std::shared_ptr<const AudioClip> Synthesize(
        const SoundDefinition& definition, int sampleRate = DefaultSampleRate);
    // The same clip, its samples rendered on first use.
    [[nodiscard]] static std::shared_ptr<const AudioClip> Deferred(
        const SoundDefinition& definition, int sampleRate = DefaultSampleRate);
};

}  // namespace Quillbarrow::Engine
