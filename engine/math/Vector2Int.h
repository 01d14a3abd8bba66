/*
 * Does grid arithmetic in exact ints and converts implicitly to Vector2, so an integer position
 * can be passed where a float vector is expected.
 */
#pragma once
#include "engine/math/Vector2.h"

namespace eng {

/// A 2D integer vector (grid cells, texture pixels).
struct Vector2Int {
    int x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Exact for components up to 2^24 in magnitude; beyond that a float may round.
    constexpr operator Vector2() const { return {float(x), float(y)}; }
};

}  // namespace eng
