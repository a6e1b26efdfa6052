#pragma once

#include <cstdint>

namespace Quillbarrow::Engine {

class IClock;

// Frame time as the game reads it. Advanced once a frame by the runtime from its clock; a stall
// longer than MaxDelta is simulated as MaxDelta.
class Time {
public:
    static constexpr double MaxDeltaSeconds = 0.1;

    // Sets the origin: the first frame's delta is measured from here.
    void Reset(std::int64_t nowNanoseconds);
    // Reads the clock and starts a new frame.
    void BeginFrame(IClock& clock);

    [[nodiscard]] float DeltaTime() const { return static_cast<float>(_deltaTime); }
    [[nodiscard]] float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
    // Scaled seconds since start, kept in double so long sessions do not lose precision.
    [[nodiscard]] double TimeSinceStart() const { return _time; }
    [[nodiscard]] double UnscaledTimeSinceStart() const { return _unscaledTime; }
    [[nodiscard]] std::int64_t FrameCount() const { return _frameCount; }

    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    // -1 keeps the screen awake; any other value lets the platform dim it.
    [[nodiscard]] int SleepTimeout() const { return _sleepTimeout; }
    void SetSleepTimeout(int timeout) { _sleepTimeout = timeout; }

private:
    std::int64_t _lastNanoseconds = 0;
    double _deltaTime = 0.0;
    double _unscaledDelta = 0.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    std::int64_t _frameCount = 0;
    float _timeScale = 1.0f;
    int _targetFrameRate = -1;
    int _sleepTimeout = -2;
};

}  // namespace Quillbarrow::Engine
