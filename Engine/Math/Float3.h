/*
 * The three-component counterpart of Float2, with the same componentwise arithmetic and length
 * functions. Conversion between the two is always spelled out: the constructor from Float2 is
 * explicit and Xy drops z.
 */
#pragma once

#include <cmath>

#include "Engine/Math/Float2.h"

namespace Quillbarrow::Engine {

struct Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Float3() = default;
    constexpr Float3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a Float2 never silently becomes a Float3 with z at 0.
    constexpr explicit Float3(Float2 xy, float zValue = 0.0f) : x(xy.x), y(xy.y), z(zValue) {}

    [[nodiscard]] constexpr Float2 Xy() const { return {x, y}; }

    constexpr Float3 operator+(Float3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Float3 operator-(Float3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Float3 operator-() const { return {-x, -y, -z}; }
    constexpr Float3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Scales each axis separately; this is neither the dot nor the cross product.
    constexpr Float3 operator*(Float3 o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Float3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Float3& operator+=(Float3 o) { return *this = *this + o; }
    constexpr Float3& operator-=(Float3 o) { return *this = *this - o; }
    constexpr Float3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Float3&) const = default;
};

constexpr Float3 operator*(float s, Float3 v) {
    return v * s;
}
constexpr float Dot(Float3 a, Float3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// All three axes count, so for distances in the plane take Xy first.
constexpr float LengthSquared(Float3 v) {
    return Dot(v, v);
}
inline float Length(Float3 v) {
    return std::sqrt(LengthSquared(v));
}
// Compare it with a squared radius: points 3 apart give 9.
constexpr float DistanceSquared(Float3 a, Float3 b) {
    return LengthSquared(a - b);
}
inline float Distance(Float3 a, Float3 b) {
    return std::sqrt(DistanceSquared(a, b));
}
inline Float3 Normalize(Float3 v) {
    const float length = Length(v);
    // Zero length returns the zero vector, so callers cannot rely on the result having length 1.
    return length > 0.0f ? v / length : Float3{};
}

}  // namespace Quillbarrow::Engine
