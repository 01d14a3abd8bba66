/*
 * Holds four floats by value with componentwise arithmetic, in which w is treated like the other
 * three. A Vector3 enters together with an explicit w and leaves through xyz(), so the caller
 * decides what w means.
 */
#pragma once
#include <cmath>

#include "engine/math/Vector3.h"

namespace eng {

/// A 4D float vector (homogeneous points, packed parameters).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Index 3 and any value other than 0, 1 or 2 select w, without a range check.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
    constexpr Vector4 operator/(float k) const { return {x / k, y / k, z / k, w / k}; }
    constexpr bool operator==(const Vector4&) const = default;

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6). Divide by w first where a
    // perspective divide is needed.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

}  // namespace eng
