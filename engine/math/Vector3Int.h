/*
 * Does 3D grid arithmetic in exact ints and converts implicitly to Vector3, so a cell can go
 * straight into float vector code.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace eng {

/// A 3D integer vector (grid cells).
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(int k) const { return {x * k, y * k, z * k}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    // Int components above 2^24 in magnitude may round here, so compare cells before converting.
    constexpr operator Vector3() const { return {float(x), float(y), float(z)}; }
};

}  // namespace eng
