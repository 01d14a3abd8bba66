/*
 * Supplies the value type for 2D float maths: operators and static helpers take and return vectors
 * by value, and only the compound assignments and the writable index change an object in place.
 * Lengths flow from sqrMagnitude through magnitude into normalized and Distance. Lerp clamps its
 * parameter, then hands over to LerpUnclamped.
 */
#pragma once
#include <cmath>

#include "engine/math/MathUtil.h"

namespace eng {

/// A 2D float vector (screen pixels, UI units or the x/z plane, by role).
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // Index 0 is x and every other value selects y; there is no range check, so i has to be 0 or
    // 1.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float k) { return *this = *this * k; }
    // Compares floats exactly, with no tolerance, so values that differ only by rounding are
    // unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero for a (near) zero vector.
    Vector2 normalized() const {
        float m = magnitude();
        // The threshold keeps a zero length out of the division; (3, 4) has length 5 and gives
        // (0.6, 0.8).
        return m > kEpsilonLength ? *this / m : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), 1.5 gives (15, 0).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    static constexpr float kEpsilonLength = 1e-5f;
};

constexpr Vector2 operator*(float k, Vector2 v) {
    return v * k;
}

}  // namespace eng
