#pragma once
// Q — short names for rotations (unit quaternions) in the engine's frame. Euler angles are degrees,
// applied z first, then x, then y; a positive y angle turns forward (+z) towards right (+x).
#include "engine/math/Quaternion.h"

/// Rotation helpers (a static class). Angles in degrees.
struct Q {
    using T = eng::Quaternion;
    /// The identity rotation (0, 0, 0, 1).
    static constexpr T O{0, 0, 0, 1};

    /// Angle between two rotations in degrees, 0..180; exactly 0 when dot(a, b) > 1 − 0.000001.
    static float Ang(T a, T b);
    /// Four-component dot product.
    static float Dot(T a, T b) { return T::Dot(a, b); }
    /// Rotation by angle degrees about axis (any non-zero length).
    static T AngAxis(float angle, eng::Vector3 axis) { return T::AngleAxis(angle, axis); }
    /// Rotation from Euler angles in degrees (z, then x, then y).
    static T Euler(eng::Vector3 euler) { return T::Euler(euler); }
    /// Rotation from Euler angles in degrees (z, then x, then y).
    static T Euler(float x, float y, float z) { return T::Euler(x, y, z); }
    /// Shortest rotation turning the direction fromDir onto toDir.
    static T FromToRot(eng::Vector3 fromDir, eng::Vector3 toDir) { return T::FromToRotation(fromDir, toDir); }
    /// Inverse rotation.
    static T Inv(T rot) { return T::Inverse(rot); }
    /// Rotation whose forward (+z) points along fwd, up towards world up.
    static T LookRot(eng::Vector3 fwd) { return T::LookRotation(fwd); }
    /// Rotation whose forward (+z) points along fwd and whose up (+y) lies towards up.
    static T LookRot(eng::Vector3 fwd, eng::Vector3 up) { return T::LookRotation(fwd, up); }
    /// q scaled to unit length (the identity for a zero quaternion).
    static T Nor(T q) { return q.normalized(); }
    /// Normalised linear blend, t clamped to 0..1 (takes the short way round).
    static T Lerp(T a, T b, float t) { return T::Lerp(a, b, t); }
    /// Normalised linear blend, t not clamped (takes the short way round).
    static T UnLerp(T a, T b, float t);
    /// Spherical blend, t clamped to 0..1.
    static T Slerp(T a, T b, float t) { return T::Slerp(a, b, t); }
    /// Spherical blend, t not clamped.
    static T UnSlerp(T a, T b, float t) { return T::SlerpUnclamped(a, b, t); }
    /// a turned towards b by at most d degrees.
    static T Rot(T a, T b, float d) { return T::RotateTowards(a, b, d); }
};
