#include <benchmark/benchmark.h>

#include "Engine/Audio/ClipSynthesizer.h"

namespace Quillbarrow::Bench {

// The cost of authoring one of the longer sounds at load time: a 0.6 s three-note chord with a
// noise layer.
void BM_SynthesizeChord(benchmark::State& state) {
    Engine::SoundDefinition sound{"Win", 0.8f, {}};
    Engine::SoundLayer chord;
    chord.frequencies = {523.0f, 659.0f, 784.0f};
    chord.duration = 0.6f;
    Engine::SoundLayer noise;
    noise.wave = Engine::Waveform::Noise;
    noise.duration = 0.1f;
    sound.layers = {chord, noise};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::ClipSynthesizer::Synthesize(sound));
    }
}
BENCHMARK(BM_SynthesizeChord)->Unit(benchmark::kMicrosecond);

}  // namespace Quillbarrow::Bench
