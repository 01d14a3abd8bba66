/*
 * Checks the range, lattice values, repeatability and smoothness of the two-dimensional noise.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Perlin.h"

namespace eng {
namespace {

TEST(Perlin, StaysInsideZeroToOneAndCoversMostOfIt) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) {
            // Fractional steps keep the samples from settling on lattice points, where the noise
            // is flat at 0.5, and x starts at -17 so that negative coordinates are covered.
            float n = Perlin::Noise(i * 0.173f - 17.0f, j * 0.091f + 3.5f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lo = std::fmin(lo, n);
            hi = std::fmax(hi, n);
        }
    EXPECT_LT(lo, 0.25f);  // real variation, not a constant
    EXPECT_GT(hi, 0.75f);
}

TEST(Perlin, IsHalfOnLatticePointsAndRepeatable) {
    for (int i = -3; i < 3; ++i) EXPECT_FLOAT_EQ(Perlin::Noise(float(i), float(2 * i)), 0.5f);
    EXPECT_EQ(Perlin::Noise(1.25f, 7.75f), Perlin::Noise(1.25f, 7.75f));
}

TEST(Perlin, IsContinuous) {
    float worst = 0;
    for (int i = 0; i < 1000; ++i) {
        float x = i * 0.0137f, y = 2.3f - i * 0.0071f;
        // Both coordinates move by 0.001; a jump at a cell border would far exceed the 0.01
        // allowed below.
        worst = std::fmax(worst, std::fabs(Perlin::Noise(x, y) - Perlin::Noise(x + 1e-3f, y + 1e-3f)));
    }
    EXPECT_LT(worst, 0.01f);
}

}  // namespace
}  // namespace eng
