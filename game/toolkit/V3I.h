#pragma once
// V3I — short names for 3D integer vectors: constants, component replacement, component-wise arithmetic.
//
// Sections: 1. direction and other constants  2. sign patterns (x, y, z: n −1, z 0, p +1)
//           3. component replacement  4. component-wise arithmetic
#include "engine/math/Vector3Int.h"

/// 3D integer vector helpers (a static class).
struct V3I {
    using T = eng::Vector3Int;
    // ---- 1. Constants -----------------------------------------------------------------------------
    static constexpr T l{-1, 0, 0};  ///< left
    static constexpr T r{1, 0, 0};   ///< right
    static constexpr T d{0, -1, 0};  ///< down
    static constexpr T u{0, 1, 0};   ///< up
    static constexpr T b{0, 0, -1};  ///< back
    static constexpr T f{0, 0, 1};   ///< forward
    static constexpr T O{0, 0, 0};   ///< zero
    static constexpr T I{1, 1, 1};   ///< all ones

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
    static T X(T v, int x) {
        v.x = x;
        return v;
    }
    /// v with y replaced (keeps x, z).
    static T Y(T v, int y) {
        v.y = y;
        return v;
    }
    /// v with z replaced (keeps x, y).
    static T Z(T v, int z) {
        v.z = z;
        return v;
    }
    /// v with x, y replaced (keeps z).
    static T Xy(T v, int x, int y) {
        v.x = x;
        v.y = y;
        return v;
    }
    /// v with x, z replaced (keeps y).
    static T Xz(T v, int x, int z) {
        v.x = x;
        v.z = z;
        return v;
    }
    /// v with y, z replaced (keeps x).
    static T Yz(T v, int y, int z) {
        v.y = y;
        v.z = z;
        return v;
    }

    // ---- 4. Component-wise arithmetic -------------------------------------------------------------
    /// Component-wise product.
    static T Mul(T a, T b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Component-wise quotient (integer division truncating towards zero; b must have no zero component).
    static T Div(T a, T b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
};
