#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine {

// A sound held in memory: mono samples in [-1, 1] at a sample rate.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : _name(std::move(name)), _sampleRate(sampleRate), _samples(std::move(samples)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }
    [[nodiscard]] double LengthSeconds() const {
        return _sampleRate > 0 ? static_cast<double>(_samples.size()) / _sampleRate : 0.0;
    }

private:
    std::string _name;
    int _sampleRate;
    std::vector<float> _samples;
};

}  // namespace Quillbarrow::Engine
