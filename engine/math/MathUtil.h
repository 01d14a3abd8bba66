#pragma once
// Scalar helpers shared by the engine's value types. The game's toolkit builds its own, richer set on top.
#include <algorithm>
#include <cmath>

namespace eng::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

/// Clamps v into [lo, hi].
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
/// Clamps v into [0, 1].
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Linear blend from a to b, t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// True when a and b differ by less than a small relative tolerance.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
/// Wraps t into [0, length) (length > 0).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

}  // namespace eng::math
