#pragma once

#include <cmath>
#include <concepts>

#include "Engine/Math/Float2.h"
#include "Engine/Math/Float3.h"

namespace Quillbarrow::Engine {

// The value types a tween can drive, and how they blend. t is eased progress: 0 gives a, 1 gives
// b exactly, and overshooting eases go beyond both.
[[nodiscard]] inline float TweenLerp(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}
// Integer tweens show whole steps, rounded to the nearest.
[[nodiscard]] inline int TweenLerp(int a, int b, float t) {
    if (t == 1.0f) {
        return b;
    }
    const double value = a + (static_cast<double>(b) - a) * static_cast<double>(t);
    return static_cast<int>(std::lround(value));
}
[[nodiscard]] inline Float2 TweenLerp(Float2 a, Float2 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
[[nodiscard]] inline Float3 TweenLerp(Float3 a, Float3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}

template <class T>
concept Tweenable = requires(T a, T b, float t) {
    { TweenLerp(a, b, t) } -> std::same_as<T>;
};

}  // namespace Quillbarrow::Engine
