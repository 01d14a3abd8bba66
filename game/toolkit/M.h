#pragma once
// M — the toolkit's scalar math: constants and pure functions over float (IEEE single precision) and
// int (32-bit, wrapping on overflow). Angles are degrees unless a name begins with Rad.
//
// Sections:
//   1. Constants
//   2. Temperature conversions
//   3. Comparison and distance
//   4. Number theory
//   5. Powers, roots, exponential and logarithms
//   6. Wrapping (Rep, RepIdx, PingPong)
//   7. Rounding
//   8. Minimum, maximum and clamping
//   9. Interpolation
//  10. Trigonometry in degrees
//  11. Trigonometry in radians
//
// Everything here is allocation-free except DegLerp.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <span>

#include "engine/math/Vector2.h"

/// Scalar math toolkit (a static class: every member is static).
struct M {
    // ---- 1. Constants ------------------------------------------------------------------------------
    static constexpr float PI = 3.1415927f;                                     ///< π
    static constexpr float e = 2.7182817f;                                      ///< Euler's number
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  ///< 1.401298e-45
    static constexpr float MaxVal = std::numeric_limits<float>::max();          ///< 3.4028235e+38
    static constexpr float MinVal = -std::numeric_limits<float>::max();         ///< -3.4028235e+38
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();       ///< quiet NaN
    static constexpr float NegInf = -std::numeric_limits<float>::infinity();    ///< −∞
    static constexpr float PosInf = std::numeric_limits<float>::infinity();     ///< +∞
    static constexpr float GoldenRatio = 1.618034f;                             ///< (1 + √5) / 2
    static constexpr float Sqrt2 = 1.4142135f;                                  ///< √2
    static constexpr float Sqrt3 = 1.7320508f;                                  ///< √3
    static constexpr float Sqrt5 = 2.236068f;                                   ///< √5
    static constexpr float Sqrt6 = 2.4494898f;                                  ///< √6
    static constexpr float Sqrt7 = 2.6457512f;                                  ///< √7
    static constexpr float Sqrt8 = 2.828427f;                                   ///< √8
    static constexpr float DegRad = 0.017453292f;                               ///< degrees → radians
    static constexpr float RadDeg = 57.29578f;                                  ///< radians → degrees
    static constexpr float KmMi = 0.6213712f;                                   ///< kilometres → miles
    static constexpr float MiKm = 1.609344f;                                    ///< miles → kilometres
    static constexpr float MFt = 3.28084f;                                      ///< metres → feet
    static constexpr float FtM = 0.3048f;                                       ///< feet → metres
    static constexpr float CmIn = 0.39370078f;                                  ///< centimetres → inches
    static constexpr float InCm = 2.54f;                                        ///< inches → centimetres
    static constexpr float KgLbs = 2.2046225f;                                  ///< kilograms → pounds
    static constexpr float LbsKg = 0.45359236f;                                 ///< pounds → kilograms
    static constexpr float LOz = 33.814022f;   ///< litres → US fluid ounces
    static constexpr float OzL = 0.02957353f;  ///< US fluid ounces → litres

    // ---- 2. Temperature conversions (°C, K, °F; source scale first) -------------------------------
    /// Celsius → Kelvin: f + 273.15.
    static float Ck(float f) { return f + 273.15f; }
    /// Celsius → Fahrenheit: f·9/5 + 32.
    static float Cf(float f) { return f * 9.0f / 5.0f + 32.0f; }
    /// Kelvin → Celsius: f − 273.15.
    static float Kc(float f) { return f - 273.15f; }
    /// Kelvin → Fahrenheit: (f − 273.15)·9/5 + 32.
    static float Kf(float f) { return (f - 273.15f) * 9.0f / 5.0f + 32.0f; }
    /// Fahrenheit → Celsius: (f − 32)·5/9.
    static float Fc(float f) { return (f - 32.0f) * 5.0f / 9.0f; }
    /// Fahrenheit → Kelvin: (f − 32)·5/9 + 273.15.
    static float Fk(float f) { return (f - 32.0f) * 5.0f / 9.0f + 273.15f; }

    // ---- 3. Comparison and distance ---------------------------------------------------------------
    /// |f| ≤ d.
    static bool IsZero(float f, float d) { return std::fabs(f) <= d; }
    /// |a − b| ≤ d (inclusive tolerance d ≥ 0).
    static bool Apx(float a, float b, float d) { return std::fabs(a - b) <= d; }
    /// Relative approximate equality: |b − a| < max(1e-6·max(|a|, |b|), 8·Epsilon).
    static bool Apx(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(0.000001f * scale, Epsilon * 8.0f);
    }
    /// min(a, b) ≤ f ≤ max(a, b): bounds inclusive, in either order.
    static bool IsBet(float f, float a, float b) { return a <= b ? (f >= a && f <= b) : (f >= b && f <= a); }
    /// |f|.
    static float Abs(float f) { return std::fabs(f); }
    /// |a − b|.
    static float Dis(float a, float b) { return std::fabs(a - b); }
    /// a when f is strictly nearer to a than to b, otherwise b (a tie returns b).
    static float Near(float f, float a, float b) { return std::fabs(f - a) < std::fabs(f - b) ? a : b; }
    /// f mapped from a..b onto a2..b2, not clamped (a == b divides by zero).
    static float Remap(float f, float a, float b, float a2, float b2) {
        return a2 + (f - a) / (b - a) * (b2 - a2);
    }
    /// a moved towards b by at most d: b when |b − a| ≤ d, else a + sign(b − a)·d.
    static float Move(float a, float b, float d) {
        if (std::fabs(b - a) <= d) return b;
        return a + (b - a >= 0 ? 1.0f : -1.0f) * d;
    }
    /// The engine's 2D Perlin noise at (x, y), about 0..1 (0.5 on integer points).
    static float PerlinNoise(float x, float y);

    // ---- 4. Number theory (32-bit integers, wrapping) --------------------------------------------
    /// Fibonacci number F(n) (F(0) = 0, F(1) = 1); n < 2 is returned unchanged; wraps past F(46).
    static int Fibonacci(int n);
    /// Greatest common divisor by Euclid's remainder method; GCD(0, 0) = 0, never negative.
    static int GCD(int a, int b);
    /// (a·b) / GCD(a, b) with a 32-bit product; 0 when either argument is 0.
    static int LCM(int a, int b);
    /// 2·3·…·n as a wrapping 32-bit integer; 1 for n < 2 (exact for n ≤ 12).
    static int Factorial(int n);
    /// n! / (n − k)!, both factorials 32-bit, divided as floats.
    static float Permutation(int n, int k);
    /// n! / (k!·(n − k)!): n! as float, the denominator a 32-bit product converted to float.
    static float Combination(int n, int k);
    /// The prime at zero-based index n (2, 3, 5, 7, 11, …); n < 0 gives 2.
    static int Prime(int n);
    /// False for n ≤ 1, else true when no integer in 2..⌊n/2⌋ divides n.
    static bool IsPrime(int n);
    /// Real roots of a·x² + b·x + c = 0: x the +√D root, y the −√D root; NaN where none (|a| ≤ 0.001 is
    /// linear).
    static eng::Vector2 QuadraticEquation(float a, float b, float c);

    // ---- 5. Powers, roots, exponential and logarithms --------------------------------------------
    /// bⁿ.
    static float Pow(float b, float n) { return std::pow(b, n); }
    /// 10ⁿ.
    static float Pow10(float n) { return std::pow(10.0f, n); }
    /// 2ⁿ.
    static float Pow2(float n) { return std::pow(2.0f, n); }
    /// (−1)ⁿ by the general power function (NaN for a non-integral n).
    static float PowNeg1(float n) { return std::pow(-1.0f, n); }
    /// Whether v truncated to an integer is a power of two (false for values below 1).
    static bool IsPow2(float v);
    /// The power of two closest to trunc(v); 1 for values below 2; a tie (3 between 2 and 4) takes the
    /// larger.
    static int CloPow2(float v);
    /// The smallest power of two not below trunc(v); 1 for values below 2; wraps past 2^30.
    static int NxtPow2(float v);
    /// eⁿ.
    static float Exp(float n) { return std::exp(n); }
    /// √x (NaN for x < 0).
    static float Sqrt(float x) { return std::sqrt(x); }
    /// Cube root keeping the sign: x^0.33333334 for x ≥ 0, −(−x)^0.33333334 for x < 0.
    static float Cbrt(float x) { return x >= 0 ? std::pow(x, 0.33333334f) : -std::pow(-x, 0.33333334f); }
    /// n-th root: −(−x)^(1/n) when x < 0 and n is odd, otherwise x^(1/n) (NaN for even roots of x < 0).
    static float NthRoot(float x, int n) {
        float inv = 1.0f / float(n);
        return (x < 0 && n % 2 == 1) ? -std::pow(-x, inv) : std::pow(x, inv);
    }
    /// Logarithm of x to base b: ln x / ln b.
    static float Log(float x, float b) { return std::log(x) / std::log(b); }
    /// Base-2 logarithm, Log(x, 2).
    static float Lb(float x) { return Log(x, 2.0f); }
    /// Natural logarithm.
    static float Ln(float x) { return std::log(x); }
    /// Base-10 logarithm.
    static float Lg(float x) { return std::log10(x); }

    // ---- 6. Wrapping --------------------------------------------------------------------------------
    /// f wrapped into the period n: 0..n for n ≥ 0, n..0 for n < 0 (n = 0 gives NaN).
    static float Rep(float f, float n) {
        if (n < 0) return -Rep(-f, -n);
        return Clamp(f - std::floor(f / n) * n, 0.0f, n);
    }
    /// f wrapped into the interval from a to b (either order): Rep(f − a, b − a) + a.
    static float Rep(float f, float a, float b) { return Rep(f - a, b - a) + a; }
    /// An index wrapped into 0..n−1 for n > 0 (−1 becomes n − 1), n+1..0 for n < 0; 0 for n = 0.
    static int RepIdx(int idx, int n);
    /// Triangle wave: 0 at f = 0, n at f = n, 0 again at f = 2n (mirrored for n < 0).
    static float PingPong(float f, float n) {
        if (n < 0) return -PingPong(-f, -n);
        return n - std::fabs(Rep(f, 2.0f * n) - n);
    }
    /// Triangle wave between a and b: PingPong(f − a, b − a) + a.
    static float PingPong(float f, float a, float b) { return PingPong(f - a, b - a) + a; }

    // ---- 7. Rounding --------------------------------------------------------------------------------
    /// Nearest integer; an exact half goes to the even neighbour (2.5 → 2, 3.5 → 4, −2.5 → −2).
    static float Round(float x);
    /// ⌊x⌋.
    static float Floor(float x) { return std::floor(x); }
    /// ⌈x⌉.
    static float Ceil(float x) { return std::ceil(x); }
    /// Towards zero.
    static float Truncate(float x) { return x >= 0 ? std::floor(x) : std::ceil(x); }
    /// Away from zero (a rounding mode, not the sign): Sgn(0.2) = 1, Sgn(−0.2) = −1, Sgn(0) = 0.
    static float Sgn(float x) { return x >= 0 ? std::ceil(x) : std::floor(x); }
    /// Round as int (halves to even); out-of-range values saturate, NaN gives 0.
    static int RoundInt(float f) { return ToInt(Round(f)); }
    /// ⌊f⌋ as int (saturating).
    static int FloorInt(float f) { return ToInt(std::floor(f)); }
    /// ⌈f⌉ as int (saturating).
    static int CeilInt(float f) { return ToInt(std::ceil(f)); }
    /// Towards zero as int (saturating).
    static int TruncateInt(float x) { return x >= 0 ? FloorInt(x) : CeilInt(x); }
    /// Away from zero as int (saturating).
    static int SgnInt(float x) { return x >= 0 ? CeilInt(x) : FloorInt(x); }
    /// x snapped to the grid of step b through c: c + Round((x − c)/b)·b.
    static float BaseRound(float x, float b, float c = 0) { return c + Round((x - c) / b) * b; }
    /// c + ⌊(x − c)/b⌋·b.
    static float BaseFloor(float x, float b, float c = 0) { return c + std::floor((x - c) / b) * b; }
    /// c + ⌈(x − c)/b⌉·b.
    static float BaseCeil(float x, float b, float c = 0) { return c + std::ceil((x - c) / b) * b; }

    // ---- 8. Minimum, maximum and clamping -----------------------------------------------------------
    // The int forms are constrained templates so that mixed calls such as Clamp(x, 0, 1) with a float x
    // pick the float form, as an implicit int-to-float conversion would.
    /// The smaller of two ints.
    template <std::same_as<int> I>
    static I Min(I a, I b) {
        return a < b ? a : b;
    }
    /// The smaller of two floats.
    static float Min(float a, float b) { return a < b ? a : b; }
    /// The smallest element; 0 for an empty array.
    static int Min(std::span<const int> vals);
    /// The smallest element; 0 for an empty array.
    static float Min(std::span<const float> vals);
    /// The larger of two ints.
    template <std::same_as<int> I>
    static I Max(I a, I b) {
        return a > b ? a : b;
    }
    /// The larger of two floats.
    static float Max(float a, float b) { return a > b ? a : b; }
    /// The largest element; 0 for an empty array.
    static int Max(std::span<const int> arr);
    /// The largest element; 0 for an empty array.
    static float Max(std::span<const float> arr);
    /// a when f < a, else b when f > b, else f.
    template <std::same_as<int> I>
    static I Clamp(I f, I a, I b) {
        return f < a ? a : (f > b ? b : f);
    }
    /// a when f < a, else b when f > b, else f.
    static float Clamp(float f, float a, float b) { return f < a ? a : (f > b ? b : f); }
    /// f clamped to −1..1.
    static float Clamp(float f) { return Clamp(f, -1.0f, 1.0f); }
    /// f clamped to 0..n.
    static float ClampN(float f, float n) { return Clamp(f, 0.0f, n); }
    /// f clamped to 0..1.
    static float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
    /// idx clamped to 0..n−1.
    static int ClampIdx(int idx, int n) { return Clamp(idx, 0, n - 1); }

    // ---- 9. Interpolation (t the parameter; clamped forms hold a for t < 0 and b for t > 1) ---------
    /// a for t < 0, b for t > 1, else a + (b − a)·t.
    static float Lerp(float a, float b, float t) { return t < 0 ? a : (t > 1 ? b : a + (b - a) * t); }
    /// a + (b − a)·t for any t.
    static float UncLerp(float a, float b, float t) { return a + (b - a) * t; }
    /// Where t lies between a and b, clamped to 0..1 (works for falling ranges too).
    static float InvLerp(float a, float b, float t) {
        if (a < b) return t < a ? 0.0f : (t > b ? 1.0f : (t - a) / (b - a));
        return t < b ? 1.0f : (t > a ? 0.0f : (t - a) / (b - a));
    }
    /// (t − a)/(b − a), not clamped.
    static float InvUncLerp(float a, float b, float t) { return (t - a) / (b - a); }
    /// Smooth Hermite ease: a for t < 0, b for t > 1, else a + (b − a)·t²·(3 − 2t).
    static float SmoothStep(float a, float b, float t) {
        return t < 0 ? a : (t > 1 ? b : a + (b - a) * t * t * (3.0f - 2.0f * t));
    }
    /// a + (b − a)·t²·(3 − 2t) for any t.
    static float UncSmoothStep(float a, float b, float t) { return a + (b - a) * t * t * (3.0f - 2.0f * t); }
    /// t clamped into the interval between a2 and b2, then mapped from a2..b2 onto a..b.
    static float SuperLerp(float a, float b, float a2, float b2, float t) {
        t = Clamp(t, Min(a2, b2), Max(a2, b2));
        return a + (b - a) * (t - a2) / (b2 - a2);
    }
    /// a + (b − a)·(t − a2)/(b2 − a2), not clamped.
    static float UncSuperLerp(float a, float b, float a2, float b2, float t) {
        return a + (b - a) * (t - a2) / (b2 - a2);
    }
    /// Bézier curve over the control values arr at t (de Casteljau with clamped Lerp); 0 for an empty array.
    /// Allocates a working copy.
    static float DegLerp(float t, std::span<const float> arr);
    /// Eases out: a + (b − a)·sin(t·π/2).
    static float Sinerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI * 0.5f); }
    /// Out and back: a + (b − a)·sin(t·π), b at t = 0.5, a again at t = 1.
    static float SinLerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI); }
    /// Eases in: a + (b − a)·(1 − cos(t·π/2)).
    static float Coserp(float a, float b, float t) { return a + (b - a) * (1.0f - std::cos(t * PI * 0.5f)); }
    /// Overshoots b, swings back and settles exactly on b at t = 1 (t clamped to 0..1).
    static float Berp(float a, float b, float t);
    /// Decaying bounce: a + (b − a)·|(1 − t)·sin(2π·(t + 1)²)|; t not clamped.
    static float Bounce(float a, float b, float t);

    // ---- 10. Trigonometry in degrees --------------------------------------------------------------
    /// sin of f degrees.
    static float Sin(float f) { return std::sin(f * DegRad); }
    /// cos of f degrees.
    static float Cos(float f) { return std::cos(f * DegRad); }
    /// tan of f degrees.
    static float Tan(float f) { return std::tan(f * DegRad); }
    /// 1/sin of f degrees.
    static float Csc(float f) { return 1.0f / std::sin(f * DegRad); }
    /// 1/cos of f degrees.
    static float Sec(float f) { return 1.0f / std::cos(f * DegRad); }
    /// 1/tan of f degrees.
    static float Cot(float f) { return 1.0f / std::tan(f * DegRad); }
    /// asin(f) in degrees, −90..90.
    static float Asin(float f) { return std::asin(f) * RadDeg; }
    /// acos(f) in degrees, 0..180.
    static float Acos(float f) { return std::acos(f) * RadDeg; }
    /// atan(f) in degrees, −90..90.
    static float Atan(float f) { return std::atan(f) * RadDeg; }
    /// asin(1/f) in degrees.
    static float Acsc(float f) { return std::asin(1.0f / f) * RadDeg; }
    /// acos(1/f) in degrees.
    static float Asec(float f) { return std::acos(1.0f / f) * RadDeg; }
    /// atan(1/f) in degrees.
    static float Acot(float f) { return std::atan(1.0f / f) * RadDeg; }
    /// atan2(y, x) in degrees, −180..180.
    static float Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }

    // ---- 11. Trigonometry in radians --------------------------------------------------------------
    /// sin of f radians.
    static float RadSin(float f) { return std::sin(f); }
    /// cos of f radians.
    static float RadCos(float f) { return std::cos(f); }
    /// tan of f radians.
    static float RadTan(float f) { return std::tan(f); }
    /// 1/sin of f radians.
    static float RadCsc(float f) { return 1.0f / std::sin(f); }
    /// 1/cos of f radians.
    static float RadSec(float f) { return 1.0f / std::cos(f); }
    /// 1/tan of f radians.
    static float RadCot(float f) { return 1.0f / std::tan(f); }
    /// asin(f) in radians.
    static float RadAsin(float f) { return std::asin(f); }
    /// acos(f) in radians.
    static float RadAcos(float f) { return std::acos(f); }
    /// atan(f) in radians.
    static float RadAtan(float f) { return std::atan(f); }
    /// asin(1/f) in radians.
    static float RadAcsc(float f) { return std::asin(1.0f / f); }
    /// acos(1/f) in radians.
    static float RadAsec(float f) { return std::acos(1.0f / f); }
    /// atan(1/f) in radians.
    static float RadAcot(float f) { return std::atan(1.0f / f); }
    /// atan2(y, x) in radians, −π..π.
    static float RadAtan2(float y, float x) { return std::atan2(y, x); }

    // ---- helpers shared by the toolkit ------------------------------------------------------------
    /// f (already integral or not) truncated to int, saturating at the int range; NaN gives 0.
    /// (A plain cast of an out-of-range float is undefined behaviour in C++.)
    static int ToInt(float f) {
        if (!(f == f)) return 0;
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};
