/*
 * Checks the colour toolkit: named colours, replacing single channels, reading and changing hue,
 * saturation and value, and filling in defaults. Channels are floats from 0 to 1, and hue is a
 * fraction of the full circle. In the replacing calls -1 means keep this channel, whereas 0 is a
 * real value.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/toolkit/Col.h"

namespace {

using eng::Color;

// Compares alpha as well, with a tolerance because the trip through hue, saturation and value
// rounds.
void ExpectCol(Color a, Color b, float tol = 1e-5f) {
    EXPECT_NEAR(a.r, b.r, tol);
    EXPECT_NEAR(a.g, b.g, tol);
    EXPECT_NEAR(a.b, b.b, tol);
    EXPECT_NEAR(a.a, b.a, tol);
}

TEST(Col, Palette) {
    EXPECT_EQ(Col::clear, Color(0, 0, 0, 0));
    ExpectCol(Col::lightSalmon, {1, 160 / 255.0f, 122 / 255.0f, 1});
    ExpectCol(Col::rebeccaPurple, {102 / 255.0f, 51 / 255.0f, 153 / 255.0f, 1});
    ExpectCol(Col::gray, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1});
    EXPECT_EQ(Col::grey, Col::gray);
    EXPECT_EQ(Col::black, Color(0, 0, 0, 1));
    EXPECT_EQ(Col::red, Color(1, 0, 0, 1));
}

TEST(Col, ComponentReplacement) {
    EXPECT_EQ(Col::A(Col::red, 0.5f), Color(1, 0, 0, 0.5f));
    Color c{0.1f, 0.3f, 0.5f, 0.7f};
    // Only green is replaced. Red and blue are kept by -1, and alpha by leaving the argument out.
    EXPECT_EQ(Col::Rgba(c, -1, 0.2f, -1), Color(0.1f, 0.2f, 0.5f, 0.7f));
    EXPECT_EQ(Col::Rgba(c, 0, 0, 0, 0), Color(0, 0, 0, 0));  // 0 is a value, not "keep"
}

TEST(Col, HsvReads) {
    EXPECT_EQ(Col::H(Col::red), 0);
    EXPECT_EQ(Col::S(Col::red), 1);
    EXPECT_EQ(Col::V(Col::red), 1);
    // Channel 0 is the hue; blue lies at 240 of 360 degrees, hence 2/3.
    EXPECT_NEAR(Col::Hsv(Col::blue, 0), 2.0f / 3, 1e-6f);
    EXPECT_THROW(Col::Hsv(Col::red, 3), std::out_of_range);
    EXPECT_THROW(Col::Hsv(Col::red, -1), std::out_of_range);
}

TEST(Col, HsvChanges) {
    ExpectCol(Col::Dh(Col::red, 0.5f), {0, 1, 1, 1});  // cyan
    Color hue09 = Col::HsvRgb(0.9f, 1, 1);
    ExpectCol(Col::Dh(hue09, 0.2f), {1, 0, 0, 1});                 // clamped to hue 1: red again
    EXPECT_NEAR(Col::H(Col::Dh(hue09, 0.2f, true)), 0.1f, 1e-5f);  // wrapped round the circle
    Color c{0.2f, 0.4f, 0.6f, 0.3f};
    EXPECT_EQ(Col::Dv(c, -2), Color(0, 0, 0, 0.3f));  // black with c's alpha
    EXPECT_NEAR(Col::V(Col::V(c, 2)), 1, 1e-6f);      // value clamps to 1
    Color grey{0.5f, 0.5f, 0.5f, 1};
    ExpectCol(Col::H(grey, 0.3f), grey);  // no saturation: hue has no effect
    // At full value, halving the saturation lifts green and blue from 0 to 0.5.
    ExpectCol(Col::Hsva(Col::red, -1, 0.5f, -1, 0.25f), {1, 0.5f, 0.5f, 0.25f});
    ExpectCol(Col::Ds(Col::red, -0.5f), {1, 0.5f, 0.5f, 1});
    // With isRep, a channel without delta is still clamped rather than wrapped.
    ExpectCol(Col::Hsva(Col::red, -1, 1.5f, -1, -1, 0.5f, 0, 0, true), {0, 1, 1, 1});
}

TEST(Col, HsvRoundTrip) {
    // The grid includes black and greys, whose hue is undefined but must not disturb the way back.
    for (float r = 0; r <= 1; r += 0.2f)
        for (float g = 0; g <= 1; g += 0.2f)
            for (float b = 0; b <= 1; b += 0.2f) {
                float h, s, v;
                Col::RgbHsv({r, g, b, 1}, h, s, v);
                ExpectCol(Col::HsvRgb(h, s, v), {r, g, b, 1});
            }
}

TEST(Col, Defaults) {
    Color c = Col::clear;
    Col::Def(c, Col::blue);
    EXPECT_EQ(c, Col::blue);
    // Only a colour with all four channels at zero counts as unset. Here alpha is 0 but red is 1,
    // so the default is not applied.
    Color transparentRed{1, 0, 0, 0};
    Col::Def(transparentRed, Col::blue);
    EXPECT_EQ(transparentRed, Color(1, 0, 0, 0));
    Color z = Col::clear;
    Col::DefBlack(z);
    EXPECT_EQ(z, Color(0, 0, 0, 1));
}

}  // namespace
