#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/math/Vector3.h"

namespace eng {

/// A rotation as a unit quaternion. Euler angles are degrees applied z first, then x, then y
/// (roll, pitch, yaw) in the left-handed y-up frame, so a positive y angle turns +z towards +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    /// Rotation from Euler angles in degrees (z, then x, then y).
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    /// Rotation of angle degrees around axis (any length > 0). Inline: per-frame turns call it for
    /// every spinning object; a unit axis skips the normalisation (which would not change it).
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        float sq = axis.sqrMagnitude();
        if (sq != 1.0f) {
            axis = axis.normalized();
            if (axis.sqrMagnitude() == 0) return identity();
        }
        float half = degrees * math::kDeg2Rad * 0.5f;
        HalfAngle& last = LastHalfAngle();
        uint32_t bits;
        std::memcpy(&bits, &half, sizeof bits);  // the web's library has no std::bit_cast
        if (bits != last.bits) last = {bits, std::sin(half), std::cos(half)};
        return {axis.x * last.sin, axis.y * last.sin, axis.z * last.sin, last.cos};
    }
    /// Rotation whose forward (+z) is along forward and whose up is as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// Shortest rotation taking direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    /// Spherical blend, t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear blend, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    /// This rotation scaled to unit length (identity for a zero quaternion).
    Quaternion normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        if (m < 1e-12f) return identity();
        return {x / m, y / m, z / m, w / m};
    }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector.
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;

private:
    // The sine and cosine of the last half angle AngleAxis turned by, found by its bits (so -0 and each
    // NaN keep their own). Objects turning at one rate all ask for the same angle in a frame, and at a
    // fixed step in every frame: they share one sincos. The results are the same bits either way.
    struct HalfAngle {
        uint32_t bits;
        float sin, cos;
    };
    static HalfAngle& LastHalfAngle() {
        thread_local HalfAngle last{0, 0.0f, 1.0f};  // the half angle +0
        return last;
    }
};

}  // namespace eng
