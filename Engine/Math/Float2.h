/*
 * A two-component float vector with componentwise arithmetic and free functions for length and
 * distance. The squared forms avoid the square root and are enough for comparing distances.
 */
#pragma once

#include <cmath>

namespace Quillbarrow::Engine {

struct Float2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Float2() = default;
    constexpr Float2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Float2 operator+(Float2 o) const { return {x + o.x, y + o.y}; }
    constexpr Float2 operator-(Float2 o) const { return {x - o.x, y - o.y}; }
    constexpr Float2 operator-() const { return {-x, -y}; }
    constexpr Float2 operator*(float s) const { return {x * s, y * s}; }
    // Multiplies per component; use Dot for the scalar product.
    constexpr Float2 operator*(Float2 o) const { return {x * o.x, y * o.y}; }
    constexpr Float2 operator/(float s) const { return {x / s, y / s}; }
    // Divisors are not checked, so a zero component gives infinity or NaN under IEEE arithmetic.
    constexpr Float2 operator/(Float2 o) const { return {x / o.x, y / o.y}; }
    constexpr Float2& operator+=(Float2 o) { return *this = *this + o; }
    constexpr Float2& operator-=(Float2 o) { return *this = *this - o; }
    constexpr Float2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison without tolerance, so computed values that differ by rounding are unequal.
    constexpr bool operator==(const Float2&) const = default;
};

constexpr Float2 operator*(float s, Float2 v) {
    return v * s;
}
constexpr float Dot(Float2 a, Float2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float LengthSquared(Float2 v) {
    return Dot(v, v);
}
inline float Length(Float2 v) {
    return std::sqrt(LengthSquared(v));
}
constexpr float DistanceSquared(Float2 a, Float2 b) {
    return LengthSquared(a - b);
}
inline float Distance(Float2 a, Float2 b) {
    return std::sqrt(DistanceSquared(a, b));
}
inline Float2 Normalize(Float2 v) {
    const float length = Length(v);
    // A zero vector has no direction and stays zero instead of dividing by zero. (3, 4) has length
    // 5 and gives (0.6, 0.8).
    return length > 0.0f ? v / length : Float2{};
}

}  // namespace Quillbarrow::Engine
