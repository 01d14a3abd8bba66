#pragma once
#include <cstdint>

namespace eng {

/// The one global random generator (xoshiro128**: the same sequence on every platform for a seed).
/// Seeded from the clock at start-up unless a seed is given.
struct Random {
    static void InitState(uint64_t seed);
    /// The seed last set.
    static uint64_t seed();
    /// Uniform float in [0, 1], both ends included.
    static float Value();
    /// Uniform integer in [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform float between a and b, both ends included.
    static float Range(float a, float b);
    /// Raw 32 random bits.
    static uint32_t NextBits();
};

}  // namespace eng
