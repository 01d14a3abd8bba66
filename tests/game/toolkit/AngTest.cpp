/*
 * Checks angle helpers that work in degrees: wrapping into a window of one turn, signed
 * differences, interpolation, arc tests, clamping and headings. Most cases sit around the jump
 * from 360 to 0, where plain arithmetic would go the long way round. Results are often left
 * unwrapped, such as 360 or 370, so the exact number matters and not just the direction.
 */
#include <gtest/gtest.h>

#include "game/toolkit/Ang.h"
#include "game/toolkit/M.h"

namespace {

TEST(Ang, RepIntoTheWindow) {
    // With cw the window runs from a up to a + 360, otherwise from a down to a - 360. So 10 around
    // 0 becomes -350 counter-clockwise, and a value a full turn away from a comes back as a
    // itself.
    struct Case {
        float f, a;
        bool cw;
        float out;
    } cases[] = {{370, 0, true, 10},   {10, 0, false, -350}, {-10, 0, false, -10},
                 {360, 0, true, 0},    {0, 0, false, 0},     {-360, 0, false, 0},
                 {10, 350, true, 370}, {20, 350, false, 20}, {725, -90, true, 5}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Ang::Rep(c.f, c.a, c.cw), c.out) << c.f << " " << c.a << " " << c.cw;
}

TEST(Ang, RepAlwaysLandsInsideItsWindow) {
    for (float a : {0.0f, 90.0f, -45.0f, 350.0f, 1000.0f})
        for (int i = -3000; i <= 3000; ++i) {
            // The inputs span about -1830 to 1830, so several turns have to be added or removed in
            // both directions.
            float f = i * 0.61f;
            float cwv = Ang::Rep(f, a, true), ccw = Ang::Rep(f, a, false);
            ASSERT_GE(cwv, a);
            ASSERT_LE(cwv, a + 360);
            ASSERT_LE(ccw, a);
            ASSERT_GE(ccw, a - 360);
            // Wrapping keeps the direction: the difference is a whole number of turns.
            ASSERT_NEAR(M::Rep(cwv - f + 0.5f, 360) - 0.5f, 0, 0.01f) << f;
        }
}

TEST(Ang, NearnessAndDifferences) {
    // The test has a direction: from 350 to 10 the short way is 20 up, which counts as clockwise,
    // while from 10 to 350 it is 20 down.
    EXPECT_TRUE(Ang::IsNear(350, 10));
    EXPECT_FALSE(Ang::IsNear(10, 350));
    EXPECT_TRUE(Ang::IsNear(10, 350, false));
    EXPECT_EQ(Ang::Dis(350, 10), 20);
    EXPECT_EQ(Ang::Dis(10, 350), -20);
    EXPECT_EQ(Ang::Dis(0, 180), 180);
    EXPECT_EQ(Ang::Dis(180, 0), 180);  // −180 < result ≤ 180
    EXPECT_EQ(Ang::Dis(0, 720), 0);
}

TEST(Ang, LerpAndMove) {
    EXPECT_EQ(Ang::Lerp(350, 10, 0.5f), 360);  // not wrapped
    // Forced counter-clockwise, the way from 350 to 10 is 340 degrees long, and half of it gives
    // 350 - 170 = 180.
    EXPECT_EQ(Ang::Lerp(350, 10, 0.5f, false), 180);
    EXPECT_EQ(Ang::Lerp(350, 10, 0.5f, true), 360);
    EXPECT_EQ(Ang::Lerp(350, 10, 2), 370);  // t clamped to 1
    EXPECT_EQ(Ang::Move(350, 10, 5), 355);
    EXPECT_EQ(Ang::Move(350, 10, 50), 10);  // arrives at b itself
    EXPECT_EQ(Ang::Move(10, 350, 5), 5);
    EXPECT_EQ(Ang::Move(350, 10, 5, false), 345);
}

TEST(Ang, BetweenTests) {
    // The flag changes nothing away from the ends: 5 is inside and 180 outside for both values.
    EXPECT_TRUE(Ang::IsBet(5, 350, 20, true));
    EXPECT_FALSE(Ang::IsBet(180, 350, 20, true));
    EXPECT_FALSE(Ang::IsBet(180, 350, 20, false));
    EXPECT_TRUE(Ang::IsBet(5, 350, 20, false));
    EXPECT_TRUE(Ang::IsBet(350, 350, 20, true));    // ends inside when the short arc runs cw
    EXPECT_FALSE(Ang::IsBet(350, 350, 20, false));  // and outside otherwise
    EXPECT_TRUE(Ang::IsBet(5, 350, 20));
    EXPECT_TRUE(Ang::IsBet(5, 20, 350));
    // -340 is the same direction as 20, an end of the arc, so angles are compared regardless of
    // whole turns.
    EXPECT_TRUE(Ang::IsBet(-340, 350, 20));
    EXPECT_FALSE(Ang::IsBet(180, 350, 20));
    EXPECT_TRUE(Ang::IsBet(20, 350, 20));
}

TEST(Ang, ClampGoesToTheArcsEnd) {
    EXPECT_EQ(Ang::Clamp(30, 0, 90), 30);
    EXPECT_EQ(Ang::Clamp(350, 0, 90), 90);  // outside: the arc's end, not the nearer end
    // The end 0 is counted on from 270, so it comes back as 360.
    EXPECT_EQ(Ang::Clamp(100, 270, 0), 360);
    EXPECT_EQ(Ang::Clamp(300, 270, 0), 300);
    EXPECT_EQ(Ang::Clamp(45, 90, 0), 45);  // a and b in the other order: the same arc
}

TEST(Ang, HeadingsAndCircles) {
    // The conversion is 90 minus the angle, brought into one turn: 180 gives -90, hence 270.
    struct Case {
        float in, out;
    } cases[] = {{0, 90}, {90, 0}, {180, 270}, {-90, 180}, {45, 45}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Ang::EngineOrReal(c.in, true), c.out) << c.in;
    EXPECT_FLOAT_EQ(Ang::EngineOrReal(-90, false), 270);
    EXPECT_FLOAT_EQ(Ang::LookDown({0, 0, 0}, {1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(Ang::LookDown({0, 0, 0}, {0, 0, 1}), 0);
    EXPECT_FLOAT_EQ(Ang::LookDown({0, 0, 0}, {0, 0, -1}), 180);
    EXPECT_FLOAT_EQ(Ang::LookDown({0, 0, 0}, {1, 0, 0}, false), 0);
    // The height difference of 5 is ignored; only the step towards negative x counts.
    EXPECT_FLOAT_EQ(Ang::LookDown({1, 5, 1}, {0, 0, 1}), 270);
    EXPECT_FLOAT_EQ(Ang::LookForward({0, 0, 0}, {0, 1, 0}, false), 90);
    eng::Vector3 p = Ang::V3(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-5f);
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, 2, 1e-5f);
}

}  // namespace
