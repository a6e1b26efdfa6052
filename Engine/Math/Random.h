#pragma once

#include <bit>
#include <cstdint>

namespace Quillbarrow::Engine {

// The battle simulation's 32-bit xorshift generator. Small enough to live in a component; every
// draw is bit-exact on every platform. A state of 0 never changes, so seeds must not be 0.
struct Random {
    std::uint32_t State = 0;

    constexpr Random() = default;
    constexpr explicit Random(std::uint32_t seed) : State(seed) {}

    // Seeds from an index: the Wang hash of index + 62, then one step.
    [[nodiscard]] static constexpr Random CreateFromIndex(std::uint32_t index) {
        Random random(WangHash(index + 62u));
        random.NextState();
        return random;
    }

    [[nodiscard]] static constexpr std::uint32_t WangHash(std::uint32_t n) {
        n = (n ^ 61u) ^ (n >> 16);
        n *= 9u;
        n = n ^ (n >> 4);
        n *= 0x27D4EB2Du;
        n = n ^ (n >> 15);
        return n;
    }

    // Returns the state before the step, then advances.
    constexpr std::uint32_t NextState() {
        const std::uint32_t drawn = State;
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return drawn;
    }

    constexpr std::uint32_t NextUInt() { return NextState(); }

    // [0, 1): the top 23 bits of the drawn state as the mantissa of a float in [1, 2), minus 1.
    constexpr float NextFloat() {
        return std::bit_cast<float>(0x3F800000u | (NextState() >> 9)) - 1.0f;
    }

    // [min, max).
    constexpr float NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }

    constexpr bool operator==(const Random&) const = default;
};

}  // namespace Quillbarrow::Engine
