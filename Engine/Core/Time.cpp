/*
 * Turns clock readings into clamped, scaled frame deltas and running totals.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Clock.h"

namespace Quillbarrow::Engine {

void Time::Reset(std::int64_t nowNanoseconds) {
    *this = Time{};
    _lastNanoseconds = nowNanoseconds;
}

void Time::BeginFrame(IClock& clock) {
    clock.OnFrameBegin();
    const std::int64_t now = clock.NowNanoseconds();
    const double elapsed = static_cast<double>(now - _lastNanoseconds) * 1e-9;
    _lastNanoseconds = now;
    // A 0.25 s stall counts as 0.1 s and a clock running backwards as 0. At time scale 0.5, that
    // stall advances scaled time by 0.05 s.
    _unscaledDelta = std::clamp(elapsed, 0.0, MaxDeltaSeconds);
    _deltaTime = _unscaledDelta * _timeScale;
    _time += _deltaTime;
    _unscaledTime += _unscaledDelta;
    ++_frameCount;
}

}  // namespace Quillbarrow::Engine
