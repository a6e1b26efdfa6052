/*
 * Works out what a clip shows at a given time. LocalTime first maps a state's running time into
 * the clip's length, and that local time is then given to SpriteAt and to each curve's Evaluate.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace Quillbarrow::Engine {

float FloatCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            // Between keys (0, 2) and (4, 10), time 1 gives 2 + 8 * 1 / 4 = 4.
            return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

void AnimationClip::SetSpriteFrames(std::vector<std::string> sprites, float framesPerSecond) {
    _sprites = std::move(sprites);
    // Kept above zero because Length divides by it.
    _framesPerSecond = framesPerSecond > 0.0f ? framesPerSecond : 12.0f;
}

void AnimationClip::AddCurve(FloatCurve curve) {
    // Evaluate needs the keys in time order; a stable sort also keeps keys of equal time as given,
    // so a jump keeps its direction.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    _curves.push_back(std::move(curve));
}

float AnimationClip::Length() const {
    if (_length >= 0.0f) {
        return _length;
    }
    float length = static_cast<float>(_sprites.size()) / _framesPerSecond;
    for (const FloatCurve& curve : _curves) {
        if (!curve.keys.empty()) {
            length = std::max(length, curve.keys.back().time);
        }
    }
    return length;
}

float AnimationClip::LocalTime(float stateTime) const {
    const float length = Length();
    if (length <= 0.0f) {
        return 0.0f;
    }
    if (_loop) {
        // With a length of 2, time 5 gives 1, and time 2 gives 0.
        return std::fmod(std::max(stateTime, 0.0f), length);
    }
    return std::clamp(stateTime, 0.0f, length);
}

const std::string* AnimationClip::SpriteAt(float localTime) const {
    if (_sprites.empty()) {
        return nullptr;
    }
    const auto frame = static_cast<std::size_t>(std::max(localTime, 0.0f) * _framesPerSecond);
    // Three frames at 12 a second last 0.25 s; held there, the index would be 3, so it is limited
    // to 2.
    return &_sprites[std::min(frame, _sprites.size() - 1)];
}

}  // namespace Quillbarrow::Engine
