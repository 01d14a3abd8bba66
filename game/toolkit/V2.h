#pragma once
// V2 — short names for 2D float vectors: constants, component replacement, component-wise arithmetic.
//
// Sections: 1. direction and other constants  2. sign patterns (x, y: n −1, z 0, p +1)
//           3. component replacement  4. component-wise arithmetic
#include <limits>

#include "engine/math/Vector2.h"

/// 2D float vector helpers (a static class).
struct V2 {
    using T = eng::Vector2;
    // ---- 1. Constants -----------------------------------------------------------------------------
    static constexpr T l{-1, 0};  ///< left
    static constexpr T r{1, 0};   ///< right
    static constexpr T d{0, -1};  ///< down
    static constexpr T u{0, 1};   ///< up
    static constexpr T O{0, 0};   ///< zero
    static constexpr T I{1, 1};   ///< all ones
    static constexpr T negInf{-std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()};
    static constexpr T posInf{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

    // ---- 2. Sign patterns -------------------------------------------------------------------------
    static constexpr T nn{-1, -1};
    static constexpr T nz{-1, 0};
    static constexpr T np{-1, 1};
    static constexpr T zn{0, -1};
    static constexpr T zz{0, 0};
    static constexpr T zp{0, 1};
    static constexpr T pn{1, -1};
    static constexpr T pz{1, 0};
    static constexpr T pp{1, 1};

    // ---- 3. Component replacement -----------------------------------------------------------------
    /// v with x replaced (keeps y).
    static T X(T v, float x) {
        v.x = x;
        return v;
    }
    /// v with y replaced (keeps x).
    static T Y(T v, float y) {
        v.y = y;
        return v;
    }

    // ---- 4. Component-wise arithmetic -------------------------------------------------------------
    /// Component-wise product.
    static T Mul(T a, T b) { return {a.x * b.x, a.y * b.y}; }
    /// Component-wise quotient.
    static T Div(T a, T b) { return {a.x / b.x, a.y / b.y}; }
};
