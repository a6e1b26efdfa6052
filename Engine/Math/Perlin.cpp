/*
 * Computes gradient noise by hashing the four corners of the cell around a point through a
 * shuffled table, then blending their gradients. The table is built once from a fixed seed, so the
 * same point gives the same value in every run.
 */
#include "Engine/Math/Perlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "Engine/Math/Random.h"

namespace Quillbarrow::Engine {

namespace {

using Permutation = std::array<std::uint8_t, 512>;

// A fixed shuffle of 0..255, doubled so that lookups never wrap.
Permutation MakePermutation() {
    std::array<std::uint8_t, 256> values{};
    std::iota(values.begin(), values.end(), std::uint8_t{0});
    Random random = Random::CreateFromIndex(2024u);
    // Fisher-Yates from the top: each entry swaps with one at or below it, so the values remain a
    // permutation.
    for (std::size_t i = values.size() - 1; i > 0; --i) {
        const std::size_t j = random.NextUInt() % (i + 1);
        std::swap(values[i], values[j]);
    }
    Permutation table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = values[i & 255u];
    }
    return table;
}

const Permutation& Table() {
    static const Permutation table = MakePermutation();
    return table;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Dot product of the offset with one of eight unit-ish gradients.
float Gradient(std::uint8_t hash, float x, float y) {
    // The low three bits choose the direction: four diagonals, then four axes.
    switch (hash & 7u) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Perlin::Noise(float x, float y) {
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Masking repeats the pattern every 256 cells and handles negatives: x = -0.25 has floor -1,
    // cell 255 and offset 0.75.
    const auto cellX = static_cast<std::uint32_t>(static_cast<std::int64_t>(floorX) & 255);
    const auto cellY = static_cast<std::uint32_t>(static_cast<std::int64_t>(floorY) & 255);
    const float fx = x - floorX;
    const float fy = y - floorY;
    const Permutation& p = Table();
    // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const std::uint8_t aa = p[p[cellX] + cellY];
    const std::uint8_t ab = p[p[cellX] + cellY + 1];
    const std::uint8_t ba = p[p[cellX + 1] + cellY];
    const std::uint8_t bb = p[p[cellX + 1] + cellY + 1];
    const float u = Fade(fx);
    const float v = Fade(fy);
    // Offsets are measured from each corner, hence the minus 1 on the right and top.
    const float bottom = Lerp(Gradient(aa, fx, fy), Gradient(ba, fx - 1.0f, fy), u);
    const float top = Lerp(Gradient(ab, fx, fy - 1.0f), Gradient(bb, fx - 1.0f, fy - 1.0f), u);
    // The raw value lies in [-1, 1]; map it onto [0, 1].
    const float value = Lerp(bottom, top, v) * 0.5f + 0.5f;
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Quillbarrow::Engine
