#pragma once

#include <string>
#include <vector>

namespace Quillbarrow::Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A float property over time, linear between keys and held before the first and after the last.
struct FloatCurve {
    std::string property;
    std::vector<Keyframe> keys;  // by time

    [[nodiscard]] float Evaluate(float time) const;
};

// What an animator state plays: a sequence of sprite names at a frame rate, and float curves on
// named properties. Its length is the longer of the two unless set.
class AnimationClip {
public:
    explicit AnimationClip(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] bool Loops() const { return _loop; }
    void SetLoops(bool loop) { _loop = loop; }

    void SetSpriteFrames(std::vector<std::string> sprites, float framesPerSecond);
    [[nodiscard]] const std::vector<std::string>& SpriteFrames() const { return _sprites; }
    void AddCurve(FloatCurve curve);
    [[nodiscard]] const std::vector<FloatCurve>& Curves() const { return _curves; }

    [[nodiscard]] float Length() const;
    void SetLength(float seconds) { _length = seconds; }

    // The local time of a state time: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float LocalTime(float stateTime) const;
    // The sprite shown at a local time, or null when the clip has no sprite frames.
    [[nodiscard]] const std::string* SpriteAt(float localTime) const;

private:
    std::string _name;
    bool _loop = true;
    std::vector<std::string> _sprites;
    float _framesPerSecond = 12.0f;
    std::vector<FloatCurve> _curves;
    float _length = -1.0f;  // negative: derived from the frames and curves
};

}  // namespace Quillbarrow::Engine
