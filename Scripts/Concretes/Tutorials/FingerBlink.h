#pragma once

namespace Quillbarrow::Tutorials {

// The finger of a button step swaps its two sprites every second while it is shown: the first
// swap, a second after it appears, shows the first sprite.
class FingerBlink {
public:
    static constexpr float SwapSeconds = 1.0f;

    void Reset() {
        _currentTime = 0.0f;
        _isUpdated = false;
    }
    // Advances by a frame; returns whether the sprite swaps, and to which (IsUpdated: the first).
    bool Tick(float deltaTime, bool fingerActive) {
        if (!fingerActive) {
            return false;
        }
        _currentTime += deltaTime;
        if (_currentTime < SwapSeconds) {
            return false;
        }
        _currentTime = 0.0f;
        _isUpdated = !_isUpdated;
        return true;
    }
    [[nodiscard]] bool IsUpdated() const { return _isUpdated; }

private:
    float _currentTime = 0.0f;
    bool _isUpdated = false;
};

}  // namespace Quillbarrow::Tutorials
