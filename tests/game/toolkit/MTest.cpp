/*
 * Checks the numeric toolkit, from constants, comparisons and number theory to rounding, wrapping,
 * interpolation and trigonometry. Most tests are tables of inputs and expected results, chosen
 * where implementations tend to differ: ties, negative numbers, zero, reversed ranges, empty lists
 * and values too large for an int. A few sweeps add range checks over many inputs. Comparisons are
 * exact where the result must be exact, and use a tolerance where floats round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/toolkit/M.h"

namespace {

TEST(M, ConstantsAreTheSinglePrecisionValues) {
    // This is the smallest positive subnormal float, not the gap between 1 and the next float that
    // C++ calls epsilon.
    EXPECT_EQ(M::Epsilon, 1.401298e-45f);
    EXPECT_GT(M::Epsilon, 0.0f);
    EXPECT_EQ(M::MaxVal, 3.4028235e+38f);
    EXPECT_EQ(M::MinVal, -3.4028235e+38f);
    EXPECT_TRUE(std::isnan(M::NaN));
    EXPECT_TRUE(std::isinf(M::PosInf) && M::PosInf > 0);
    EXPECT_TRUE(std::isinf(M::NegInf) && M::NegInf < 0);
    EXPECT_FLOAT_EQ(M::DegRad * M::RadDeg, 1.0f);
    EXPECT_FLOAT_EQ(M::KmMi * M::MiKm, 1.0f);
}

TEST(M, TemperatureConversions) {
    EXPECT_FLOAT_EQ(M::Ck(0), 273.15f);
    EXPECT_FLOAT_EQ(M::Cf(100), 212);
    EXPECT_FLOAT_EQ(M::Fc(212), 100);
    EXPECT_FLOAT_EQ(M::Kf(273.15f), 32);
    EXPECT_FLOAT_EQ(M::Kc(M::Ck(25)), 25);
    EXPECT_NEAR(M::Fk(32), 273.15f, 1e-4f);
}

TEST(M, ComparisonsAndTies) {
    EXPECT_EQ(M::Near(5, 4, 6), 6);  // a tie goes to the second candidate
    EXPECT_EQ(M::Near(4.9f, 4, 6), 4);
    // The bounds may come in either order, and both belong to the range.
    EXPECT_TRUE(M::IsBet(3, 5, 1));
    EXPECT_TRUE(M::IsBet(5, 5, 1));
    EXPECT_FALSE(M::IsBet(5.01f, 5, 1));
    EXPECT_TRUE(M::Apx(1, 1.5f, 0.5f));  // inclusive tolerance
    EXPECT_FALSE(M::Apx(1, 1.5f, 0.49f));
    EXPECT_TRUE(M::Apx(1e6f, 1e6f + 0.5f));  // relative: well inside 1e-6·1e6 = 1
    EXPECT_FALSE(M::Apx(1, 1.00001f));
    EXPECT_TRUE(M::Apx(0, 0));
    // The tolerance shrinks with the values: at 1e-30 it is about 1e-36, so even this tiny
    // difference from 0 is too large.
    EXPECT_FALSE(M::Apx(0, 1e-30f));
    EXPECT_EQ(M::Move(0, 10, 3), 3);
    EXPECT_EQ(M::Move(0, -10, 3), -3);
    EXPECT_EQ(M::Move(9, 10, 3), 10);
    EXPECT_EQ(M::Remap(5, 0, 10, 100, 200), 150);
    // 20 lies two range widths above 0, which gives 100 + 2 × 100 = 300.
    EXPECT_EQ(M::Remap(20, 0, 10, 100, 200), 300);  // not clamped
}

TEST(M, NumberTheoryTable) {
    const int fib[] = {0, 1, 1, 2, 3, 5, 8};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(M::Fibonacci(n), fib[n]);
    // Negative arguments come back unchanged.
    EXPECT_EQ(M::Fibonacci(-3), -3);
    // The largest Fibonacci number that fits a signed 32-bit int; the next is 2971215073.
    EXPECT_EQ(M::Fibonacci(46), 1836311903);
    EXPECT_EQ(M::Prime(0), 2);
    EXPECT_EQ(M::Prime(1), 3);
    EXPECT_EQ(M::Prime(4), 11);
    // Primes are counted from index 0, and a negative index gives the first one.
    EXPECT_EQ(M::Prime(-1), 2);
    EXPECT_EQ(M::Prime(99), 541);
    EXPECT_FALSE(M::IsPrime(1));
    EXPECT_TRUE(M::IsPrime(2));
    EXPECT_FALSE(M::IsPrime(9));
    EXPECT_FALSE(M::IsPrime(-7));
    EXPECT_EQ(M::GCD(0, 7), 7);
    EXPECT_EQ(M::GCD(12, 18), 6);
    EXPECT_EQ(M::GCD(18, 12), 6);
    EXPECT_EQ(M::GCD(0, 0), 0);
    EXPECT_EQ(M::LCM(4, 6), 12);
    EXPECT_EQ(M::LCM(0, 5), 0);
    EXPECT_EQ(M::Combination(5, 2), 10);
    EXPECT_EQ(M::Permutation(5, 2), 20);
    EXPECT_EQ(M::Factorial(0), 1);
    // 12! is the last factorial that fits in 32 bits.
    EXPECT_EQ(M::Factorial(12), 479001600);
}

// Negative arguments: Euclid's steps on signed comparisons never terminate for these, so they pin the
// magnitude-based reduction (results are the non-negative divisor).
TEST(M, GcdAndLcmTerminateOnNegativeAndDegenerateInputs) {
    EXPECT_EQ(M::GCD(4, -6), 2);
    EXPECT_EQ(M::GCD(-6, -4), 2);
    EXPECT_EQ(M::GCD(-4, 6), 2);
    // The magnitude of the smallest int is 2147483648, which no int can hold, so the reduction has
    // to take it in a wider or unsigned type.
    EXPECT_EQ(M::GCD(std::numeric_limits<int>::min(), 6), 2);
    EXPECT_EQ(M::LCM(0, 0), 0);  // no division by zero
    EXPECT_EQ(M::LCM(-4, 6), -12);
}

TEST(M, FactorialWrapsIn32Bits) {
    EXPECT_EQ(M::Factorial(13), 1932053504);  // 6227020800 mod 2^32
}

TEST(M, QuadraticEquation) {
    struct Case {
        // x is the root with the plus sign before the square root, which is not always the larger
        // one: for -1, 0, 4 it is 4 / -2 = -2. With a = 0 the equation is linear and has one root,
        // so y is NaN. The case with a = 0.0005 has the discriminant -0.006 and therefore no real
        // root, however small a is.
        float a, b, c, x, y;
    } cases[] = {{1, -3, 2, 2, 1},
                 {0, 2, -4, 2, M::NaN},
                 {1, 0, 1, M::NaN, M::NaN},
                 {0.0005f, 0, 3, M::NaN, M::NaN},
                 {-1, 0, 4, -2, 2}};
    for (const auto& c : cases) {
        eng::Vector2 r = M::QuadraticEquation(c.a, c.b, c.c);
        // NaN is not equal even to itself, so expected NaNs need a check of their own.
        if (std::isnan(c.x))
            EXPECT_TRUE(std::isnan(r.x));
        else
            EXPECT_FLOAT_EQ(r.x, c.x);
        if (std::isnan(c.y))
            EXPECT_TRUE(std::isnan(r.y));
        else
            EXPECT_FLOAT_EQ(r.y, c.y);
    }
}

TEST(M, PowersAndRoots) {
    EXPECT_FLOAT_EQ(M::Cbrt(-8), -2);
    EXPECT_FLOAT_EQ(M::Cbrt(27), 3);
    // An odd root of a negative number is real, but std::pow gives NaN for a negative base with a
    // fractional exponent, so the sign needs separate handling. Even roots of negatives stay NaN.
    EXPECT_FLOAT_EQ(M::NthRoot(-32, 5), -2);
    EXPECT_TRUE(std::isnan(M::NthRoot(-16, 4)));
    EXPECT_FLOAT_EQ(M::NthRoot(16, 4), 2);
    EXPECT_EQ(M::PowNeg1(3), -1);
    EXPECT_TRUE(std::isnan(M::PowNeg1(0.5f)));
    EXPECT_FLOAT_EQ(M::Lb(8), 3);
    EXPECT_FLOAT_EQ(M::Lg(1000), 3);
    EXPECT_FLOAT_EQ(M::Log(81, 3), 4);
    // clo is the nearest power of two by plain distance and nxt the first one not below v. 5.9 is
    // 1.9 from 4 and 2.1 from 8, so clo is 4; 3 is halfway and goes up to 4. Zero and negative
    // values give 1 for both.
    struct Case {
        float v;
        bool is;
        int clo, nxt;
    } cases[] = {{1, true, 1, 1},     {2, true, 2, 2},           {3, false, 4, 4},
                 {5.9f, false, 4, 8}, {64, true, 64, 64},        {0, false, 1, 1},
                 {-4, false, 1, 1},   {1000, false, 1024, 1024}, {700, false, 512, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(M::IsPow2(c.v), c.is) << c.v;
        EXPECT_EQ(M::CloPow2(c.v), c.clo) << c.v;
        EXPECT_EQ(M::NxtPow2(c.v), c.nxt) << c.v;
    }
}

TEST(M, RoundingTable) {
    // round takes halves to the even neighbour, trunc cuts towards zero, and sgn goes away from
    // zero to the next whole number, so 1.2 gives 2 and -0.2 gives -1. 0.49999997 is the largest
    // float below one half: adding 0.5 and taking the floor would wrongly give 1. The value above
    // ten million is already whole and must pass unchanged.
    struct Case {
        float x, round, trunc, sgn;
    } cases[] = {
        {0.5f, 0, 0, 1},        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},        {3.5f, 4, 3, 4},
        {-2.5f, -2, -2, -3},    {-3.5f, -4, -3, -4},
        {2.6f, 3, 2, 3},        {-1.7f, -2, -1, -2},
        {-1.2f, -1, -1, -2},    {1.2f, 1, 1, 2},
        {0, 0, 0, 0},           {-0.2f, 0, 0, -1},
        {0.49999997f, 0, 0, 1}, {1e7f + 1, 1e7f + 1, 1e7f + 1, 1e7f + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::Round(c.x), c.round) << c.x;
        EXPECT_EQ(M::Truncate(c.x), c.trunc) << c.x;
        EXPECT_EQ(M::Sgn(c.x), c.sgn) << c.x;
        EXPECT_EQ(M::RoundInt(c.x), int(c.round)) << c.x;
        EXPECT_EQ(M::TruncateInt(c.x), int(c.trunc)) << c.x;
        EXPECT_EQ(M::SgnInt(c.x), int(c.sgn)) << c.x;
    }
    EXPECT_EQ(M::RoundInt(0.5f), 0);
    EXPECT_EQ(M::TruncateInt(1.9f), 1);
    EXPECT_EQ(M::SgnInt(0.1f), 1);
    EXPECT_EQ(M::FloorInt(-0.5f), -1);
    EXPECT_EQ(M::CeilInt(-0.5f), 0);
}

TEST(M, ConversionsToIntSaturateInsteadOfOverflowing) {
    // Casting a float outside the int range is undefined behaviour in C++, so the helpers limit
    // the value first. NaN has no nearest end and becomes 0.
    EXPECT_EQ(M::FloorInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(M::CeilInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(M::RoundInt(M::NaN), 0);
    EXPECT_EQ(M::RoundInt(M::PosInf), std::numeric_limits<int>::max());
}

TEST(M, BaseRounding) {
    EXPECT_EQ(M::BaseRound(7, 5), 5);
    EXPECT_EQ(M::BaseRound(8, 5), 10);
    EXPECT_EQ(M::BaseRound(7.5f, 5), 10);   // 1.5 → 2
    EXPECT_EQ(M::BaseRound(12.5f, 5), 10);  // 2.5 → 2 (half to even)
    // The third argument shifts the grid: with base 5 and offset 1 it runs 1, 6, 11, so 7 goes
    // down to 6 and up to 11.
    EXPECT_EQ(M::BaseFloor(7, 5, 1), 6);
    EXPECT_EQ(M::BaseCeil(7, 5, 1), 11);
    // Floor goes towards minus infinity, so -1 gives -5 and not 0.
    EXPECT_EQ(M::BaseFloor(-1, 5), -5);
}

TEST(M, WrappingTable) {
    struct Case {
        // The result takes the sign of the period, unlike the % operator, which follows the
        // dividend: 7 with period -5 gives 7 - 10 = -3. Landing exactly on the period gives 0.
        float f, n, rep;
    } cases[] = {{7, 5, 2},  {-1, 5, 4},  {7, -5, -3},     {5, 5, 0},
                 {-5, 5, 0}, {1, -5, -4}, {0.5f, 1, 0.5f}, {-0.25f, 1, 0.75f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(M::Rep(c.f, c.n), c.rep) << c.f << " " << c.n;
    EXPECT_EQ(M::Rep(12, 10, 15), 12);
    // The range 10 to 15 is 5 wide, so 17 - 5 = 12.
    EXPECT_EQ(M::Rep(17, 10, 15), 12);
    EXPECT_EQ(M::Rep(9, 15, 10), 14);  // bounds in either order
    EXPECT_EQ(M::RepIdx(-1, 4), 3);
    EXPECT_EQ(M::RepIdx(4, 4), 0);
    EXPECT_EQ(M::RepIdx(-9, 4), 3);
    EXPECT_EQ(M::RepIdx(1, -4), -3);
    // The value runs up to 2 and back down, so 3 is one step past the top and gives 1.
    EXPECT_EQ(M::PingPong(3, 2), 1);
    EXPECT_EQ(M::PingPong(4, 2), 0);
    EXPECT_EQ(M::PingPong(-1, 2), 1);
    EXPECT_EQ(M::PingPong(2, 2), 2);
    EXPECT_EQ(M::PingPong(-3, -2), -1);
    EXPECT_EQ(M::PingPong(13, 10, 15), 13);
    // 17 overshoots 15 by 2 and is reflected to 13, where wrapping gave 12.
    EXPECT_EQ(M::PingPong(17, 10, 15), 13);
}

TEST(M, RepStaysInsideItsPeriod) {
    for (float n : {0.3f, 1.0f, 7.0f, 360.0f, -5.0f, -0.7f})
        for (int i = -2000; i <= 2000; ++i) {
            // The odd step and offset keep f off exact multiples of the period, and negative as
            // well as positive inputs are covered.
            float f = i * 0.37f - 11.1f;
            float r = M::Rep(f, n);
            // Both ends are accepted here, which leaves room for a result that rounds up to the
            // period itself.
            ASSERT_TRUE(M::IsBet(r, 0, n)) << f << " " << n << " -> " << r;
            float p = M::PingPong(f, n);
            ASSERT_TRUE(M::IsBet(p, 0, n)) << f << " " << n << " -> " << p;
        }
    for (int n : {1, 3, 10})
        for (int i = -50; i <= 50; ++i) {
            int r = M::RepIdx(i, n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            // Being in range is not enough: the index must also differ from the input by whole
            // periods.
            ASSERT_EQ((r - i) % n, 0);
        }
}

TEST(M, MinMaxClamp) {
    // An empty list gives 0 instead of failing, so callers cannot tell it from a list whose
    // extreme is 0.
    EXPECT_EQ(M::Min(std::vector<int>{}), 0);
    EXPECT_EQ(M::Max(std::vector<float>{}), 0);
    EXPECT_EQ(M::Min(std::vector<int>{4, -2, 9}), -2);
    EXPECT_EQ(M::Max(std::vector<float>{4, -2, 9.5f}), 9.5f);
    // With one argument the range is -1 to 1.
    EXPECT_EQ(M::Clamp(3.5f), 1);
    EXPECT_EQ(M::Clamp(-3.5f), -1);
    EXPECT_EQ(M::ClampN(-2, 4), 0);
    // The upper limit for an index is one less than the count, 3 for a count of 4.
    EXPECT_EQ(M::ClampIdx(9, 4), 3);
    EXPECT_EQ(M::ClampIdx(-1, 4), 0);
    EXPECT_EQ(M::Clamp(5, 1, 3), 3);
    float x = 0.25f;
    EXPECT_EQ(M::Clamp(x, 0, 1), 0.25f);  // mixed arguments take the float form
    EXPECT_EQ(M::Min(2, 1.5f), 1.5f);
}

TEST(M, InterpolationTable) {
    EXPECT_EQ(M::Lerp(10, 20, -1), 10);
    EXPECT_EQ(M::Lerp(10, 20, 2), 20);
    EXPECT_EQ(M::UncLerp(10, 20, 2), 30);
    EXPECT_EQ(M::InvLerp(10, 20, 25), 1);
    EXPECT_EQ(M::InvLerp(10, 20, 5), 0);
    // On a reversed range 25 lies before the start at 20, so the result is 0, and 5 lies past the
    // end.
    EXPECT_EQ(M::InvLerp(20, 10, 25), 0);
    EXPECT_EQ(M::InvLerp(20, 10, 5), 1);
    EXPECT_EQ(M::InvLerp(20, 10, 15), 0.5f);
    EXPECT_EQ(M::InvUncLerp(10, 20, 30), 2);
    EXPECT_EQ(M::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_EQ(M::SmoothStep(0, 10, 1.5f), 10);
    EXPECT_EQ(M::SuperLerp(0, 100, 10, 20, 15), 50);
    EXPECT_EQ(M::SuperLerp(0, 100, 10, 20, 30), 100);
    // Input range reversed: 12 is 8 of 10 units on from 20, hence 80.
    EXPECT_EQ(M::SuperLerp(0, 100, 20, 10, 12), 80);
    EXPECT_EQ(M::UncSuperLerp(0, 100, 10, 20, 30), 200);
    EXPECT_FLOAT_EQ(M::Sinerp(0, 10, 1), 10);
    // This curve reaches the far value halfway and returns to the start at 1, whereas Sinerp
    // arrives there at 1.
    EXPECT_FLOAT_EQ(M::SinLerp(0, 10, 0.5f), 10);
    EXPECT_NEAR(M::SinLerp(0, 10, 1), 0, 1e-5f);
    EXPECT_NEAR(M::Coserp(0, 10, 0), 0, 1e-5f);
    EXPECT_NEAR(M::Coserp(0, 10, 1), 10, 1e-5f);
}

TEST(M, DegLerpIsDeCasteljau) {
    // Repeated blending of neighbours: 0, 1, 0 becomes 0.5, 0.5 and then 0.5. The parameter is
    // clamped, an empty list gives 0, and a single value is returned as it is.
    EXPECT_EQ(M::DegLerp(0.5f, std::vector<float>{0, 1, 0}), 0.5f);
    EXPECT_EQ(M::DegLerp(0.3f, std::vector<float>{}), 0);
    EXPECT_EQ(M::DegLerp(2, std::vector<float>{3, 9}), 9);
    EXPECT_EQ(M::DegLerp(-1, std::vector<float>{3, 9, 4}), 3);
    EXPECT_EQ(M::DegLerp(0.7f, std::vector<float>{5}), 5);
    // Cubic Bernstein form: (1−t)³·p0 + 3(1−t)²t·p1 + 3(1−t)t²·p2 + t³·p3.
    float t = 0.3f, u = 1 - t;
    // With t = 0.3 the four terms are 0.343, 1.764, -0.378 and 0.189, which add up to 1.918.
    float expected = u * u * u * 1 + 3 * u * u * t * 4 + 3 * u * t * t * -2 + t * t * t * 7;
    EXPECT_NEAR(M::DegLerp(t, std::vector<float>{1, 4, -2, 7}), expected, 1e-5f);
}

TEST(M, EasesHitTheirEnds) {
    EXPECT_FLOAT_EQ(M::Berp(0, 1, 0), 0);
    EXPECT_FLOAT_EQ(M::Berp(0, 1, 1), 1);
    EXPECT_EQ(M::Berp(0, 1, 2), M::Berp(0, 1, 1));
    float peak = 0;
    // Samples the curve for its highest value, since the overshoot lies somewhere between the
    // ends.
    for (float t = 0; t <= 1; t += 0.01f) peak = std::fmax(peak, M::Berp(0, 1, t));
    EXPECT_GT(peak, 1.0f);  // overshoots before settling
    // Unlike Berp, this curve is back at its start value when t reaches 1.
    EXPECT_NEAR(M::Bounce(0, 1, 0), 0, 1e-5f);
    EXPECT_NEAR(M::Bounce(0, 1, 1), 0, 1e-5f);
    // The wave is scaled by the range 4 - 2 and added to the start 2, which a test from 0 to 1
    // would not show.
    EXPECT_NEAR(M::Bounce(2, 4, 0.125f), 2 + 2 * std::fabs(0.875f * std::sin(1.125f * 1.125f * 6.2831855f)),
                1e-5f);
}

TEST(M, Trigonometry) {
    // Angles are in degrees here, except in RadAtan2 at the end.
    EXPECT_FLOAT_EQ(M::Atan2(1, 1), 45);
    EXPECT_FLOAT_EQ(M::Asin(1), 90);
    EXPECT_NEAR(M::Sin(30), 0.5f, 1e-6f);
    EXPECT_NEAR(M::Cos(60), 0.5f, 1e-6f);
    EXPECT_NEAR(M::Csc(30), 2, 1e-5f);
    EXPECT_NEAR(M::Acot(1), 45, 1e-5f);
    EXPECT_NEAR(M::Asec(2), 60, 1e-4f);
    EXPECT_FLOAT_EQ(M::Atan2(0, -1), 180);
    EXPECT_FLOAT_EQ(M::RadAtan2(1, 0), M::PI / 2);
}

TEST(M, PerlinNoiseIsTheEnginesAndAboutZeroToOne) {
    // Gradient noise is zero at whole coordinates, which maps to the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(M::PerlinNoise(3, 4), 0.5f);
    for (int i = 0; i < 100; ++i) {
        float n = M::PerlinNoise(i * 0.31f, i * 0.17f);
        EXPECT_TRUE(M::IsBet(n, 0, 1));
    }
}

}  // namespace
