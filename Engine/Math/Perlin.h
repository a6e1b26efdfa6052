#pragma once

namespace Quillbarrow::Engine {

// Two-dimensional gradient noise, smooth and repeatable, with values in [0, 1]. Every integer
// lattice point gives 0.5.
class Perlin {
public:
    [[nodiscard]] static float Noise(float x, float y);
};

}  // namespace Quillbarrow::Engine
