/*
 * Turns one 64-bit state into floats and integers; every draw advances that state, so the order of
 * calls decides the results.
 */
#include "game/social/SocialRandom.h"

namespace game {

namespace {

uint64_t state = 0x9E3779B97F4A7C15ull;

// splitmix64: small, fast and the same on every platform.
uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SocialRandom::Seed(uint64_t seed) {
    state = seed;
}

float SocialRandom::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, below 1.
    return float(Next() >> 40) / float(1u << 24);
}

int SocialRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Scales 32 random bits to the span: 0x80000000 with span 100 gives 50.
    return int(int64_t(minInclusive) + int64_t(((Next() >> 32) * span) >> 32));
}

float SocialRandom::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace game
