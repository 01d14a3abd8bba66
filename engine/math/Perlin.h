#pragma once
// Classic two-dimensional gradient noise (Perlin), mapped to 0..1.

namespace eng {

/// Smooth, repeatable gradient noise over the plane. The same (x, y) always gives the same value.
struct Perlin {
    /// Noise at (x, y) (any units; one lattice cell per unit), in 0..1 and exactly 0.5 on integer points.
    static float Noise(float x, float y);
};

}  // namespace eng
