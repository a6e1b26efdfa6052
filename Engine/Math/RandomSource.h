#pragma once

#include <cstdint>
#include <random>

namespace Quillbarrow::Engine {

// A general random source, injectable wherever code draws outside the simulation's own
// generators (bake-time seeds, reward rolls). Tests hand in a scripted one.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A float in [0, 1).
    [[nodiscard]] virtual float Value() = 0;
};

// A Mersenne-twister source, seeded by hand or from the clock.
class StdRandomSource final : public IRandomSource {
public:
    explicit StdRandomSource(std::uint64_t seed) : _engine(seed) {}
    [[nodiscard]] static StdRandomSource FromClock();

    [[nodiscard]] int Range(int minInclusive, int maxExclusive) override;
    [[nodiscard]] float Value() override;

private:
    std::mt19937_64 _engine;
};

// The engine's global source. Code draws through it; a test swaps it for the lifetime of a
// ScopedRandomSource.
class RandomSource {
public:
    [[nodiscard]] static IRandomSource& Global();
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive) {
        return Global().Range(minInclusive, maxExclusive);
    }
    [[nodiscard]] static float Value() { return Global().Value(); }

private:
    friend class ScopedRandomSource;
    static IRandomSource*& Override();
};

class ScopedRandomSource {
public:
    explicit ScopedRandomSource(IRandomSource& source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    IRandomSource* _previous;
};

}  // namespace Quillbarrow::Engine
