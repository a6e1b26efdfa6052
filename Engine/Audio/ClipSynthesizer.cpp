/*
 * Turns sound definitions into mono sample buffers. Render sizes the buffer to the latest layer
 * end, lets AddNote mix in one note per layer frequency, then applies the overall volume and
 * clamps. AddNote multiplies a waveform from Shape by the level from EnvelopeAt. Synthesize does
 * this at once, while Deferred hands the clip a function that does it on demand.
 */
#include "Engine/Audio/ClipSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Quillbarrow::Engine {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// Rises from 0 to 1 over the attack, falls to sustain over the decay, then holds. With attack 0.1,
// decay 0.2 and sustain 0.5, t = 0.2 is halfway through the decay and gives 0.75.
float EnvelopeAt(const Envelope& envelope, float t, float duration) {
    const float untilEnd = duration - t;
    float level = envelope.sustain;
    if (envelope.attack > 0.0f && t < envelope.attack) {
        level = t / envelope.attack;
    } else if (envelope.decay > 0.0f && t < envelope.attack + envelope.decay) {
        const float progress = (t - envelope.attack) / envelope.decay;
        level = 1.0f + (envelope.sustain - 1.0f) * progress;
    }
    // Release scales whatever level was reached, so a note too short to finish its attack or decay
    // still fades out.
    if (envelope.release > 0.0f && untilEnd < envelope.release) {
        level *= std::max(0.0f, untilEnd / envelope.release);
    }
    return level;
}

float Shape(Waveform wave, double phase, std::uint32_t& noise) {
    // Phase counts whole cycles, not radians, so the fraction is the position within the wave. The
    // triangle runs from -1 at 0 through 0 at 0.25 to 1 at 0.5, then back down.
    const double cycle = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(TwoPi * cycle));
        case Waveform::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Waveform::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Waveform::Noise:
            // A xorshift step: a state of 0 would stay 0 for good, so the seed must be nonzero.
            // The result is scaled to the range -1 to 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

void AddNote(const SoundLayer& layer, float frequency, std::uint32_t seed, int sampleRate,
             std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(layer.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(layer.duration * sampleRate));
    const float target = layer.sweepTo > 0.0f ? layer.sweepTo : frequency;
    // Shares the layer's volume among its notes: 0.6 over three frequencies gives 0.2 each.
    const float gain = layer.volume / static_cast<float>(layer.frequencies.size());
    std::uint32_t noise = seed;
    double phase = 0.0;
    // Start and duration are rounded separately and can together pass the buffer's end by a
    // sample, hence the second bound.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Dividing by count - 1 brings the last sample exactly to the target frequency; a
        // single-sample note avoids dividing by zero.
        const float progress =
            count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        const float now = frequency + (target - frequency) * progress;
        out[first + i] +=
            gain * EnvelopeAt(layer.envelope, t, layer.duration) * Shape(layer.wave, phase, noise);
        // Adding up phase step by step keeps the wave continuous while the frequency sweeps.
        phase += now / sampleRate;
    }
}

// At least one sample: a clip always has a length to play out.
std::size_t SampleCount(const SoundDefinition& definition, int sampleRate) {
    float length = 0.0f;
    for (const SoundLayer& layer : definition.layers) {
        length = std::max(length, layer.start + layer.duration);
    }
    // A layer starting at 0.2 s and lasting 0.3 s needs 500 samples at a rate of 1000.
    return std::max<std::size_t>(1, std::lround(length * sampleRate));
}

std::vector<float> Render(const SoundDefinition& definition, int sampleRate) {
    std::vector<float> samples(SampleCount(definition, sampleRate), 0.0f);
    // A fixed starting seed makes repeated renders of a definition identical, while advancing it
    // per note gives noise notes different sequences.
    std::uint32_t seed = 0x9E3779B9u;
    for (const SoundLayer& layer : definition.layers) {
        for (float frequency : layer.frequencies) {
            AddNote(layer, frequency, seed, sampleRate, samples);
            seed = seed * 1664525u + 1013904223u;
            seed = seed == 0 ? 1u : seed;
        }
    }
    for (float& sample : samples) {
        // Overlapping layers can add up beyond full scale, so clamping waits until the mix is
        // complete.
        sample = std::clamp(sample * definition.volume, -1.0f, 1.0f);
    }
    return samples;
}

}  // namespace

std::shared_ptr<const AudioClip> ClipSynthesizer::Synthesize(const SoundDefinition& definition,
                                                             int sampleRate) {
    return std::make_shared<const AudioClip>(definition.name, sampleRate,
                                             Render(definition, sampleRate));
}

std::shared_ptr<const AudioClip> ClipSynthesizer::Deferred(const SoundDefinition& definition,
                                                           int sampleRate) {
    // The sample count is worked out now so the clip knows its length before rendering. The lambda
    // copies the definition because it may run after the caller's own is gone.
    return std::make_shared<const AudioClip>(
        definition.name, sampleRate, SampleCount(definition, sampleRate),
        [definition, sampleRate] { return Render(definition, sampleRate); });
}

}  // namespace Quillbarrow::Engine
