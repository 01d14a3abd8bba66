/*
 * Supplies the 3D float vector that positions, directions and box axes are built from. Everything
 * works by value except the compound assignments and the writable index. Lengths go through
 * sqrMagnitude and magnitude, and the helpers that divide by a length first handle the degenerate
 * case, so a zero vector gives a defined result instead of NaN. The plain division operators have
 * no such guard.
 */
#pragma once
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/math/Vector2.h"

namespace eng {

/// A 3D float vector in the left-handed world frame: x right, y up, z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Widening from 2D is implicit and puts the point at z = 0; going back drops z and therefore
    // needs an explicit cast.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // Index 0 is x, 1 is y and anything else is z, unchecked. Loops over box axes and extents rely
    // on this order.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float k) { return *this = *this * k; }
    Vector3& operator/=(float k) { return *this = *this / k; }
    constexpr bool operator==(const Vector3&) const = default;

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector in the same direction, or zero for a (near) zero vector.
    Vector3 normalized() const {
        float m = magnitude();
        return m > kEpsilonLength ? *this / m : zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs and its sign depends on their order: right x up
    // gives forward, up x right gives back. Parallel inputs give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Min(Vector3 a, Vector3 b) {
        // fmin and fmax return the other operand when one is NaN, so a single NaN component does
        // not spread here.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    /// Moves current towards target by at most maxDelta (units), never overshooting.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning target itself makes arrival exact, and the zero test keeps 0 / 0 out of the
        // next line when maxDelta is negative.
        if (m <= maxDelta || m == 0.0f) return target;
        // Going from the origin to (10, 0, 0) with maxDelta 3 gives (3, 0, 0).
        return current + d / m * maxDelta;
    }
    /// Unsigned angle between a and b in degrees, 0..180.
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos would
        // return NaN, hence the clamp.
        return std::acos(math::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * math::kRad2Deg;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.sqrMagnitude();
        // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (0, 2, 0)
        // is 8 / 4 times the normal, (0, 4, 0).
        return sq < 1e-15f ? zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

    static constexpr float kEpsilonLength = 1e-5f;
};

constexpr Vector3 operator*(float k, Vector3 v) {
    return v * k;
}

}  // namespace eng
