/*
 * Checks the conversion between RGB and HSV against known colours, by a round trip over a grid,
 * and at the edges of hue and value.
 */
#include <gtest/gtest.h>

#include "engine/math/ColorHsv.h"

namespace eng {
namespace {

TEST(ColorHsv, PrimariesAndGreysHaveTheExpectedHsv) {
    struct Case {
        Color c;
        // Hue is a fraction of a full turn, so green is 1/3 and not 120. Greys have no hue and are
        // expected to give 0. For (0.5, 0.25, 0.25) the value is the largest channel, 0.5, and the
        // saturation is (0.5 - 0.25) / 0.5 = 0.5.
        float h, s, v;
    } cases[] = {
        {{1, 0, 0}, 0, 1, 1},    {{0, 1, 0}, 1.0f / 3, 1, 1},           {{0, 0, 1}, 2.0f / 3, 1, 1},
        {{0, 1, 1}, 0.5f, 1, 1}, {{1, 0, 1}, 5.0f / 6, 1, 1},           {{0.5f, 0.5f, 0.5f}, 0, 0, 0.5f},
        {{0, 0, 0}, 0, 0, 0},    {{0.5f, 0.25f, 0.25f}, 0, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        ColorHsv::RGBToHSV(c.c, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
    }
}

TEST(ColorHsv, RoundTripsOverTheWholeCube) {
    for (float r = 0; r <= 1.0f; r += 0.1f)
        for (float g = 0; g <= 1.0f; g += 0.1f)
            for (float b = 0; b <= 1.0f; b += 0.1f) {
                float h, s, v;
                ColorHsv::RGBToHSV({r, g, b}, h, s, v);
                ASSERT_GE(h, 0.0f);
                // Hue 1 is the same colour as hue 0, so the result must stay below 1 to be unique.
                ASSERT_LT(h, 1.0f);
                Color back = ColorHsv::HSVToRGB(h, s, v, false);
                EXPECT_NEAR(back.r, r, 1e-5f);
                EXPECT_NEAR(back.g, g, 1e-5f);
                EXPECT_NEAR(back.b, b, 1e-5f);
                // HSV carries no alpha, so the way back has to supply an opaque one.
                EXPECT_EQ(back.a, 1.0f);
            }
}

TEST(ColorHsv, HueOneIsRedAgainAndLdrClamps) {
    EXPECT_EQ(ColorHsv::HSVToRGB(1, 1, 1, false), Color(1, 0, 0, 1));
    EXPECT_EQ(ColorHsv::HSVToRGB(0, 1, 2, false), Color(1, 0, 0, 1));  // value clamped
    EXPECT_EQ(ColorHsv::HSVToRGB(0, 1, 2, true), Color(2, 0, 0, 1));   // hdr keeps it
    EXPECT_EQ(ColorHsv::HSVToRGB(0.5f, 0, 0.25f, false), Color(0.25f, 0.25f, 0.25f, 1));
}

}  // namespace
}  // namespace eng
