/*
 * Holds one shared generator, seeded from two clocks on first use or by InitState. The drawing
 * functions all advance the same state, so the order of calls decides which numbers a seed gives.
 * Range and Value shape the raw bits from Next.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace eng {

namespace {

struct Generator {
    uint32_t s[4];
    uint64_t seed = 0;

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(uint64_t v) {
        seed = v;
        uint64_t x = v;
        uint64_t a = SplitMix(x), b = SplitMix(x);
        s[0] = uint32_t(a), s[1] = uint32_t(a >> 32), s[2] = uint32_t(b), s[3] = uint32_t(b >> 32);
        // An all-zero state would produce zeros forever.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
    }
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t Next() {
        uint32_t result = Rotl(s[1] * 5, 7) * 9;
        uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }
    Generator() {
        Seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
             uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    }
};

Generator& G() {
    static Generator g;
    return g;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    G().Seed(seed);
}
uint64_t Random::seed() {
    return G().seed;
}
uint32_t Random::NextBits() {
    return G().Next();
}

float Random::Value() {
    // 24 bits span [0, 2^24 - 1]; dividing by the top value includes both 0 and 1.
    return float(G().Next() >> 8) / float((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span can exceed an int.
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Scales 32 bits to the span: for Range(-2, 3) the span is 5, and a draw of 2^31 gives 5 *
    // 2^31 >> 32 = 2, so the result is 0.
    return int(int64_t(minInclusive) + int64_t((uint64_t(G().Next()) * span) >> 32));
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace eng
