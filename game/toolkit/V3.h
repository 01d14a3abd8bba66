#pragma once
// V3 — short names for 3D float vectors in the engine's left-handed frame (x right, y up, z forward).
//
// Sections:
//   1. Direction and other constants
//   2. Sign patterns (one letter per component x, y, z: n −1, z 0, p +1; 27 of them)
//   3. Component replacement
//   4. Component-wise arithmetic
//   5. Bounds and clamping
//   6. Angles, lengths and products
//   7. Projection, reflection, orthonormalisation
//   8. Interpolation and movement
//
// Angles are degrees unless a name says otherwise. Everything is allocation-free except DegLerp.
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"

/// 3D float vector helpers (a static class).
struct V3 {
    using T = eng::Vector3;
    // ---- 1. Constants -----------------------------------------------------------------------------
    static constexpr T l{-1, 0, 0};  ///< left
    static constexpr T r{1, 0, 0};   ///< right
    static constexpr T d{0, -1, 0};  ///< down
    static constexpr T u{0, 1, 0};   ///< up (world up)
    static constexpr T b{0, 0, -1};  ///< back
    static constexpr T f{0, 0, 1};   ///< forward
    static constexpr T O{0, 0, 0};   ///< zero
    static constexpr T I{1, 1, 1};   ///< all ones
    static constexpr T negInf{-std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    static constexpr T posInf{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::infinity()};

    // ---- 2. Sign patterns -------------------------------------------------------------------------
    static constexpr T nnn{-1, -1, -1};
    static constexpr T nnz{-1, -1, 0};
    static constexpr T nnp{-1, -1, 1};
    static constexpr T nzn{-1, 0, -1};
    static constexpr T nzz{-1, 0, 0};
    static constexpr T nzp{-1, 0, 1};
    static constexpr T npn{-1, 1, -1};
    static constexpr T npz{-1, 1, 0};
    static constexpr T npp{-1, 1, 1};
    static constexpr T znn{0, -1, -1};
    static constexpr T znz{0, -1, 0};
    static constexpr T znp{0, -1, 1};
    static constexpr T zzn{0, 0, -1};
    static constexpr T zzz{0, 0, 0};
    static constexpr T zzp{0, 0, 1};
    static constexpr T zpn{0, 1, -1};
    static constexpr T zpz{0, 1, 0};
    static constexpr T zpp{0, 1, 1};
    static constexpr T pnn{1, -1, -1};
    static constexpr T pnz{1, -1, 0};
    static constexpr T pnp{1, -1, 1};
    static constexpr T pzn{1, 0, -1};
    static constexpr T pzz{1, 0, 0};
    static constexpr T pzp{1, 0, 1};
    static constexpr T ppn{1, 1, -1};
    static constexpr T ppz{1, 1, 0};
    static constexpr T ppp{1, 1, 1};

    // ---- 3. Component replacement -----------------------------------------------------------------
    /// v with x replaced (keeps y, z).
    static T X(T v, float x) {
        v.x = x;
        return v;
    }
    /// v with y replaced (keeps x, z).
    static T Y(T v, float y) {
        v.y = y;
        return v;
    }
    /// v with z replaced (keeps x, y).
    static T Z(T v, float z) {
        v.z = z;
        return v;
    }
    /// v with x, y replaced (keeps z).
    static T Xy(T v, float x, float y) {
        v.x = x;
        v.y = y;
        return v;
    }
    /// v with x, z replaced (keeps y).
    static T Xz(T v, float x, float z) {
        v.x = x;
        v.z = z;
        return v;
    }
    /// v with y, z replaced (keeps x).
    static T Yz(T v, float y, float z) {
        v.y = y;
        v.z = z;
        return v;
    }

    // ---- 4. Component-wise arithmetic -------------------------------------------------------------
    /// Component-wise product.
    static T Mul(T a, T b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise quotient.
    static T Div(T a, T b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    /// Component-wise product of all elements: zero for an empty array, the element itself for one.
    static T Mul(std::span<const T> arr);

    // ---- 5. Bounds and clamping -------------------------------------------------------------------
    /// v inside the box spanned by a and b on every axis (bounds inclusive, either order).
    static bool IsBet(T v, T a, T b);
    /// Each component clamped to a's (lower) and b's (upper) component.
    static T Clamp(T v, T a, T b);
    /// Component-wise minimum.
    static T Min(T a, T b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
    /// Component-wise maximum.
    static T Max(T a, T b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }
    /// Bounds of lis: an empty list leaves min and max unchanged; otherwise they start at posInf/negInf.
    static void LisMinMax(const std::vector<T>& lis, T& min, T& max);

    // ---- 6. Angles, lengths and products ----------------------------------------------------------
    /// Unsigned angle between the directions a and b in degrees, 0..180 (0 when either is zero).
    static float Ang(T a, T b) { return T::Angle(a, b); }
    /// Ang(a, b), negative when axis·(a × b) < 0: −180..180 degrees.
    static float SignAng(T a, T b, T axis);
    /// v shortened to length d when longer, else v.
    static T ClampMag(T v, float d);
    /// Cross product a × b (left-handed frame: r × u = f).
    static T Cross(T a, T b) { return T::Cross(a, b); }
    /// Dot product.
    static float Dot(T lhs, T rhs) { return T::Dot(lhs, rhs); }
    /// Distance between two points.
    static float Dis(T a, T b) { return (a - b).magnitude(); }
    /// Length.
    static float Mag(T v) { return v.magnitude(); }
    /// v divided by its length; zero when the length is 0.00001 or less.
    static T Nor(T v);

    // ---- 7. Projection, reflection, orthonormalisation ---------------------------------------------
    /// Gram–Schmidt: nor normalised, tangent made perpendicular to nor and normalised.
    static void OrthoNor(T& nor, T& tangent);
    /// Gram–Schmidt over three vectors: binor also made perpendicular to both and normalised.
    static void OrthoNor(T& nor, T& tangent, T& binor);
    /// Projection of v onto the direction onNor (zero for a zero direction).
    static T Project(T v, T onNor) { return T::Project(v, onNor); }
    /// v minus its projection onto the plane normal plnNor.
    static T ProjectOnPlane(T v, T plnNor) { return T::ProjectOnPlane(v, plnNor); }
    /// inDir − 2·(inDir·inNor)·inNor.
    static T Reflect(T inDir, T inNor) { return inDir - inNor * (2.0f * T::Dot(inDir, inNor)); }

    // ---- 8. Interpolation and movement ------------------------------------------------------------
    /// a + (b − a)·t with t clamped to 0..1.
    static T Lerp(T a, T b, float t) { return T::Lerp(a, b, t); }
    /// a + (b − a)·t for any t.
    static T UnLerp(T a, T b, float t) { return T::LerpUnclamped(a, b, t); }
    /// Spherical blend of the directions with a linear blend of the lengths, t clamped to 0..1.
    static T Slerp(T a, T b, float t);
    /// Spherical blend as Slerp, t not clamped.
    static T UnSlerp(T a, T b, float t);
    /// a moved towards b by at most distance d (b when closer than d).
    static T Move(T a, T b, float d) { return T::MoveTowards(a, b, d); }
    /// a turned towards b by at most maxRadD radians, its length moved towards b's by at most maxMagD.
    static T Rot(T a, T b, float maxRadD, float maxMagD);
    /// Bézier curve over the control points arr at t (per component with M::DegLerp); allocates.
    static T DegLerp(float t, std::span<const T> arr);
};
