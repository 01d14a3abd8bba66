#pragma once
// V4 — short names for 4D float vectors: constants, component replacement, component-wise arithmetic.
//
// Sections: 1. constants  2. sign patterns (x, y, z, w: n −1, z 0, p +1; 81 of them)
//           3. component replacement  4. component-wise arithmetic
#include <limits>

#include "engine/math/Vector4.h"

/// 4D float vector helpers (a static class).
struct V4 {
    using T = eng::Vector4;
    // ---- 1. Constants -----------------------------------------------------------------------------
    static constexpr T O{0, 0, 0, 0};  ///< zero
    static constexpr T I{1, 1, 1, 1};  ///< all ones
    static constexpr T negInf{
        -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    static constexpr T posInf{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};

    // ---- 2. Sign patterns -------------------------------------------------------------------------
    static constexpr T nnnn{-1, -1, -1, -1};
    static constexpr T nnnz{-1, -1, -1, 0};
    static constexpr T nnnp{-1, -1, -1, 1};
    static constexpr T nnzn{-1, -1, 0, -1};
    static constexpr T nnzz{-1, -1, 0, 0};
    static constexpr T nnzp{-1, -1, 0, 1};
    static constexpr T nnpn{-1, -1, 1, -1};
    static constexpr T nnpz{-1, -1, 1, 0};
    static constexpr T nnpp{-1, -1, 1, 1};
    static constexpr T nznn{-1, 0, -1, -1};
    static constexpr T nznz{-1, 0, -1, 0};
    static constexpr T nznp{-1, 0, -1, 1};
    static constexpr T nzzn{-1, 0, 0, -1};
    static constexpr T nzzz{-1, 0, 0, 0};
    static constexpr T nzzp{-1, 0, 0, 1};
    static constexpr T nzpn{-1, 0, 1, -1};
    static constexpr T nzpz{-1, 0, 1, 0};
    static constexpr T nzpp{-1, 0, 1, 1};
    static constexpr T npnn{-1, 1, -1, -1};
    static constexpr T npnz{-1, 1, -1, 0};
    static constexpr T npnp{-1, 1, -1, 1};
    static constexpr T npzn{-1, 1, 0, -1};
    static constexpr T npzz{-1, 1, 0, 0};
    static constexpr T npzp{-1, 1, 0, 1};
    static constexpr T nppn{-1, 1, 1, -1};
    static constexpr T nppz{-1, 1, 1, 0};
    static constexpr T nppp{-1, 1, 1, 1};
    static constexpr T znnn{0, -1, -1, -1};
    static constexpr T znnz{0, -1, -1, 0};
    static constexpr T znnp{0, -1, -1, 1};
    static constexpr T znzn{0, -1, 0, -1};
    static constexpr T znzz{0, -1, 0, 0};
    static constexpr T znzp{0, -1, 0, 1};
    static constexpr T znpn{0, -1, 1, -1};
    static constexpr T znpz{0, -1, 1, 0};
    static constexpr T znpp{0, -1, 1, 1};
    static constexpr T zznn{0, 0, -1, -1};
    static constexpr T zznz{0, 0, -1, 0};
    static constexpr T zznp{0, 0, -1, 1};
    static constexpr T zzzn{0, 0, 0, -1};
    static constexpr T zzzz{0, 0, 0, 0};
    static constexpr T zzzp{0, 0, 0, 1};
    static constexpr T zzpn{0, 0, 1, -1};
    static constexpr T zzpz{0, 0, 1, 0};
    static constexpr T zzpp{0, 0, 1, 1};
    static constexpr T zpnn{0, 1, -1, -1};
    static constexpr T zpnz{0, 1, -1, 0};
    static constexpr T zpnp{0, 1, -1, 1};
    static constexpr T zpzn{0, 1, 0, -1};
    static constexpr T zpzz{0, 1, 0, 0};
    static constexpr T zpzp{0, 1, 0, 1};
    static constexpr T zppn{0, 1, 1, -1};
    static constexpr T zppz{0, 1, 1, 0};
    static constexpr T zppp{0, 1, 1, 1};
    static constexpr T pnnn{1, -1, -1, -1};
    static constexpr T pnnz{1, -1, -1, 0};
    static constexpr T pnnp{1, -1, -1, 1};
    static constexpr T pnzn{1, -1, 0, -1};
    static constexpr T pnzz{1, -1, 0, 0};
    static constexpr T pnzp{1, -1, 0, 1};
    static constexpr T pnpn{1, -1, 1, -1};
    static constexpr T pnpz{1, -1, 1, 0};
    static constexpr T pnpp{1, -1, 1, 1};
    static constexpr T pznn{1, 0, -1, -1};
    static constexpr T pznz{1, 0, -1, 0};
    static constexpr T pznp{1, 0, -1, 1};
    static constexpr T pzzn{1, 0, 0, -1};
    static constexpr T pzzz{1, 0, 0, 0};
    static constexpr T pzzp{1, 0, 0, 1};
    static constexpr T pzpn{1, 0, 1, -1};
    static constexpr T pzpz{1, 0, 1, 0};
    static constexpr T pzpp{1, 0, 1, 1};
    static constexpr T ppnn{1, 1, -1, -1};
    static constexpr T ppnz{1, 1, -1, 0};
    static constexpr T ppnp{1, 1, -1, 1};
    static constexpr T ppzn{1, 1, 0, -1};
    static constexpr T ppzz{1, 1, 0, 0};
    static constexpr T ppzp{1, 1, 0, 1};
    static constexpr T pppn{1, 1, 1, -1};
    static constexpr T pppz{1, 1, 1, 0};
    static constexpr T pppp{1, 1, 1, 1};

    // ---- 3. Component replacement -----------------------------------------------------------------
    /// v with x replaced (keeps y, z, w).
    static T X(T v, float x) {
        v.x = x;
        return v;
    }
    /// v with y replaced (keeps x, z, w).
    static T Y(T v, float y) {
        v.y = y;
        return v;
    }
    /// v with z replaced (keeps x, y, w).
    static T Z(T v, float z) {
        v.z = z;
        return v;
    }
    /// v with w replaced (keeps x, y, z).
    static T W(T v, float w) {
        v.w = w;
        return v;
    }
    /// v with x, y replaced (keeps z, w).
    static T Xy(T v, float x, float y) {
        v.x = x;
        v.y = y;
        return v;
    }
    /// v with x, z replaced (keeps y, w).
    static T Xz(T v, float x, float z) {
        v.x = x;
        v.z = z;
        return v;
    }
    /// v with x, w replaced (keeps y, z).
    static T Xw(T v, float x, float w) {
        v.x = x;
        v.w = w;
        return v;
    }
    /// v with y, z replaced (keeps x, w).
    static T Yz(T v, float y, float z) {
        v.y = y;
        v.z = z;
        return v;
    }
    /// v with y, w replaced (keeps x, z).
    static T Yw(T v, float y, float w) {
        v.y = y;
        v.w = w;
        return v;
    }
    /// v with z, w replaced (keeps x, y).
    static T Zw(T v, float z, float w) {
        v.z = z;
        v.w = w;
        return v;
    }
    /// v with x, y, z replaced (keeps w).
    static T Xyz(T v, float x, float y, float z) {
        v.x = x;
        v.y = y;
        v.z = z;
        return v;
    }
    /// v with x, y, w replaced (keeps z).
    static T Xyw(T v, float x, float y, float w) {
        v.x = x;
        v.y = y;
        v.w = w;
        return v;
    }
    /// v with x, z, w replaced (keeps y).
    static T Xzw(T v, float x, float z, float w) {
        v.x = x;
        v.z = z;
        v.w = w;
        return v;
    }
    /// v with y, z, w replaced (keeps x).
    static T Yzw(T v, float y, float z, float w) {
        v.y = y;
        v.z = z;
        v.w = w;
        return v;
    }

    // ---- 4. Component-wise arithmetic -------------------------------------------------------------
    /// Component-wise product.
    static T Mul(T a, T b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    /// Component-wise quotient.
    static T Div(T a, T b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
};
