/*
 * Measures the angle between unit quaternions and blends them without clamping, treating q and −q
 * as the same rotation.
 */
#include "game/toolkit/Q.h"

#include <cmath>

float Q::Ang(T a, T b) {
    float d = T::Dot(a, b);
    if (d > 1.0f - 0.000001f) return 0.0f;
    // A dot product of 0.7071 gives an acos of 45°, doubled to 90°.
    return 2.0f * std::acos(std::fmin(std::fabs(d), 1.0f)) * 57.29578f;
}

eng::Quaternion Q::UnLerp(T a, T b, float t) {
    if (T::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return T{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}
