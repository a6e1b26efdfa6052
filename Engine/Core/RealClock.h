/*
 * Reads the monotonic steady clock in nanoseconds; only differences between readings carry
 * meaning, not the time of day.
 */
#pragma once

#include <chrono>

#include "Engine/Core/Clock.h"

namespace Quillbarrow::Engine {

class RealClock final : public IClock {
public:
    std::int64_t NowNanoseconds() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace Quillbarrow::Engine
