#pragma once

#include <cstdint>

#include "Engine/Core/Clock.h"

namespace Quillbarrow::Engine {

// Advances by a fixed step at every frame (60 fps by default) and by hand with Advance.
class FakeClock final : public IClock {
public:
    static constexpr std::int64_t SixtyFpsStep = 16'666'667;

    explicit FakeClock(std::int64_t stepNanoseconds = SixtyFpsStep) : _step(stepNanoseconds) {}

    std::int64_t NowNanoseconds() override { return _now; }
    void OnFrameBegin() override { _now += _step; }

    void Advance(std::int64_t nanoseconds) { _now += nanoseconds; }
    void AdvanceMilliseconds(double ms) { _now += static_cast<std::int64_t>(ms * 1'000'000.0); }
    void SetStep(std::int64_t stepNanoseconds) { _step = stepNanoseconds; }
    void SetStepMilliseconds(double ms) { _step = static_cast<std::int64_t>(ms * 1'000'000.0); }
    [[nodiscard]] std::int64_t Step() const { return _step; }

private:
    std::int64_t _now = 0;
    std::int64_t _step;
};

}  // namespace Quillbarrow::Engine
