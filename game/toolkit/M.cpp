#include "game/toolkit/M.h"

#include <cstdlib>
#include <vector>

#include "engine/math/Perlin.h"

namespace {

// 32-bit wrapping arithmetic: C++ leaves signed overflow undefined, so compute unsigned and convert back.
int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int WrapMul(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Remainder with the sign of the dividend; x % -1 is 0 (a plain INT_MIN % -1 would trap).
int Rem(int a, int b) {
    return b == -1 ? 0 : a % b;
}
// Quotient truncating towards zero; INT_MIN / -1 wraps to INT_MIN instead of trapping.
int Quot(int a, int b) {
    return b == -1 ? static_cast<int>(0u - static_cast<uint32_t>(a)) : a / b;
}
int WrapAbs(int a) {
    return a < 0 ? static_cast<int>(0u - static_cast<uint32_t>(a)) : a;
}

}  // namespace

float M::PerlinNoise(float x, float y) {
    return eng::Perlin::Noise(x, y);
}

int M::Fibonacci(int n) {
    if (n < 2) return n;
    int prev = 0, cur = 1;
    for (int i = 2; i <= n; ++i) {
        int next = WrapAdd(prev, cur);
        prev = cur;
        cur = next;
    }
    return cur;
}

int M::GCD(int a, int b) {
    // Euclid's remainder steps, reducing whichever argument is larger in magnitude. Comparing the
    // signed values instead would loop forever on negative inputs (for example GCD(4, -6)).
    while (a != 0 && b != 0) {
        if (std::llabs(b) >= std::llabs(a))
            b = Rem(b, a);
        else
            a = Rem(a, b);
    }
    return WrapAbs(a != 0 ? a : b);
}

int M::LCM(int a, int b) {
    int g = GCD(a, b);
    if (g == 0) return 0;  // LCM(0, 0): no divisor to divide by; 0 is the conventional answer
    return Quot(WrapMul(a, b), g);
}

int M::Factorial(int n) {
    int r = 1;
    for (int i = 2; i <= n; ++i) r = WrapMul(r, i);
    return r;
}

float M::Permutation(int n, int k) {
    return float(Factorial(n)) / float(Factorial(n - k));
}

float M::Combination(int n, int k) {
    return float(Factorial(n)) / float(WrapMul(Factorial(k), Factorial(n - k)));
}

bool M::IsPrime(int n) {
    if (n <= 1) return false;
    for (int k = 2; k <= n / 2; ++k)
        if (n % k == 0) return false;
    return true;
}

int M::Prime(int n) {
    if (n < 0) return 2;
    int found = 0;
    for (int candidate = 2;; ++candidate)
        if (IsPrime(candidate) && ++found == n + 1) return candidate;
}

eng::Vector2 M::QuadraticEquation(float a, float b, float c) {
    if (std::fabs(a) <= 0.001f) {
        if (std::fabs(b) <= 0.001f) return {NaN, NaN};
        return {-c / b, NaN};
    }
    float d = b * b - 4.0f * a * c;
    if (d < 0) return {NaN, NaN};
    float root = std::sqrt(d);
    return {(-b + root) / (2.0f * a), (-b - root) / (2.0f * a)};
}

bool M::IsPow2(float v) {
    int i = ToInt(v);
    return i > 0 && (i & (i - 1)) == 0;
}

int M::NxtPow2(float v) {
    int i = ToInt(v);
    uint32_t p = 1;
    while (p < static_cast<uint32_t>(std::max(i, 1)) && p != 0x80000000u) p <<= 1;
    return static_cast<int>(p);
}

int M::CloPow2(float v) {
    int i = ToInt(v);
    if (i < 2) return 1;
    int64_t next = static_cast<uint32_t>(NxtPow2(v)), prev = next / 2;
    if (next == i) return i;
    return (next - i) <= (i - prev) ? static_cast<int>(static_cast<uint32_t>(next)) : static_cast<int>(prev);
}

int M::RepIdx(int idx, int n) {
    // Integer arithmetic gives the exact wrapped index the float Rep would give for every index a
    // collection can hold; n = 0 has no period (the float form is NaN) and yields 0.
    if (n == 0) return 0;
    int64_t i = idx, p = n;
    if (p < 0) return static_cast<int>(-(((-i) % (-p) + (-p)) % (-p)));
    return static_cast<int>((i % p + p) % p);
}

float M::Round(float x) {
    double xd = x;
    double w = std::trunc(xd);
    double r = xd - w;
    if (x >= 0) {
        if (r != 0.5) return static_cast<float>(std::floor(xd + 0.5));
        return static_cast<float>(std::fmod(w, 2.0) == 0 ? w : w + 1);
    }
    if (r != -0.5) return static_cast<float>(std::ceil(xd - 0.5));
    return static_cast<float>(std::fmod(w, 2.0) == 0 ? w : w - 1);
}

int M::Min(std::span<const int> vals) {
    if (vals.empty()) return 0;
    int m = vals[0];
    for (int v : vals) m = v < m ? v : m;
    return m;
}

float M::Min(std::span<const float> vals) {
    if (vals.empty()) return 0;
    float m = vals[0];
    for (float v : vals) m = v < m ? v : m;
    return m;
}

int M::Max(std::span<const int> arr) {
    if (arr.empty()) return 0;
    int m = arr[0];
    for (int v : arr) m = v > m ? v : m;
    return m;
}

float M::Max(std::span<const float> arr) {
    if (arr.empty()) return 0;
    float m = arr[0];
    for (float v : arr) m = v > m ? v : m;
    return m;
}

float M::DegLerp(float t, std::span<const float> arr) {
    if (arr.empty()) return 0;
    // One working copy reduced in place level by level: element i of the next level only needs
    // elements i and i + 1 of this one, so the values are the same as building a fresh list per level.
    std::vector<float> work(arr.begin(), arr.end());
    for (size_t k = work.size(); k > 1; --k)
        for (size_t i = 0; i + 1 < k; ++i) work[i] = Lerp(work[i], work[i + 1], t);
    return work[0];
}

float M::Berp(float a, float b, float t) {
    t = Clamp01(t);
    float s = (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
              (1.0f + 1.2f * (1.0f - t));
    return a + (b - a) * s;
}

float M::Bounce(float a, float b, float t) {
    float u = t + 1.0f;
    float s = std::fabs((1.0f - t) * std::sin(u * (u * 6.2831855f)));
    return a + (b - a) * s;
}
