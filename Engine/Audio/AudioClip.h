#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Quillbarrow::Engine {

// A sound held in memory: mono samples in [-1, 1] at a sample rate. A clip may be made with a
// renderer instead of its samples: they are rendered on the first call of Samples(), so a sound
// that is never played (or played only by a backend that records) costs nothing to hold.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples)
        : _name(std::move(name)),
          _sampleRate(sampleRate),
          _sampleCount(samples.size()),
          _samples(std::move(samples)) {
        std::call_once(_rendered, [] {});
    }
    // sampleCount is the size of what render returns.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Renderer render)
        : _name(std::move(name)),
          _sampleRate(sampleRate),
          _sampleCount(sampleCount),
          _render(std::move(render)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] const std::vector<float>& Samples() const {
        std::call_once(_rendered, [this] {
            _samples = _render();
            _samples.resize(_sampleCount, 0.0f);
            _render = nullptr;
        });
        return _samples;
    }
    [[nodiscard]] bool IsRendered() const { return !_render; }
    [[nodiscard]] double LengthSeconds() const {
        return _sampleRate > 0 ? static_cast<double>(_sampleCount) / _sampleRate : 0.0;
    }

private:
    std::string _name;
    int _sampleRate;
    std::size_t _sampleCount;
    mutable Renderer _render;
    mutable std::vector<float> _samples;
    mutable std::once_flag _rendered;
};

}  // namespace Quillbarrow::Engine
