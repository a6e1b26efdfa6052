#pragma once

#include <cstdint>

namespace Quillbarrow::Engine {

// A small xorshift generator for particle looks: deterministic per emitter, so screenshots of
// the same frame match from run to run.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint32_t seed = 0x9E3779B9u) : _state(seed ? seed : 1u) {}

    float Range(float min, float max) { return min + (max - min) * Unit(); }
    float Unit() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t _state;
};

}  // namespace Quillbarrow::Engine
