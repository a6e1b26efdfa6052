/*
 * Supplies random numbers through a replaceable global source. Global returns the override if one
 * is set, otherwise a shared generator seeded from the clock on first need. ScopedRandomSource
 * installs an override for its own lifetime.
 */
#include "Engine/Math/RandomSource.h"

#include <chrono>

namespace Quillbarrow::Engine {

StdRandomSource StdRandomSource::FromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return StdRandomSource(static_cast<std::uint64_t>(ticks));
}

int StdRandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range returns the minimum without drawing, so the generator does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float StdRandomSource::Value() {
    // 24 random bits give every float of [0, 1) on the 2^-24 grid, never 1.
    return static_cast<float>(_engine() >> 40) * (1.0f / 16777216.0f);
}

IRandomSource*& RandomSource::Override() {
    static IRandomSource* current = nullptr;
    return current;
}

IRandomSource& RandomSource::Global() {
    if (IRandomSource* current = Override()) {
        return *current;
    }
    static StdRandomSource shared = StdRandomSource::FromClock();
    return shared;
}

ScopedRandomSource::ScopedRandomSource(IRandomSource& source)
    : _previous(RandomSource::Override()) {
    // Only the address is kept, so the source must outlive this scope.
    RandomSource::Override() = &source;
}

ScopedRandomSource::~ScopedRandomSource() {
    // Restoring the previous pointer lets scopes nest, provided they end in reverse order.
    RandomSource::Override() = _previous;
}

}  // namespace Quillbarrow::Engine
