#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain as a level in [0, 1]. The release ends with the
// layer's duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.01f;
};

// One voice of a sound: a waveform at a frequency (gliding to sweepTo when it is set), starting
// at an offset and lasting a duration. Several frequencies make a chord of equal notes.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::vector<float> frequencies{440.0f};
    float sweepTo = 0.0f;  // 0: no sweep
    float start = 0.0f;
    float duration = 0.1f;
    float volume = 1.0f;
    Envelope envelope;
};

struct SoundDefinition {
    std::string name;
    float volume = 1.0f;
    std::vector<SoundLayer> layers;
};

}  // namespace Quillbarrow::Engine
