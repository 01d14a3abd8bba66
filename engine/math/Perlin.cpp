#include "engine/math/Perlin.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {

// A fixed permutation of 0..255, shuffled once by a small deterministic generator so that the noise
// is identical on every platform and every run.
struct Permutation {
    std::array<uint8_t, 512> p{};
    Permutation() {
        std::array<uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[i] = uint8_t(i);
        uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            int j = int(state % uint32_t(i + 1));
            uint8_t t = base[i];
            base[i] = base[j];
            base[j] = t;
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};

const Permutation& Perm() {
    static const Permutation perm;
    return perm;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Dot product of the corner's gradient with the offset (x, y). The eight gradients have components in
// {-1, 0, 1}, which bounds the summed noise to -1..1.
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float Perlin::Noise(float x, float y) {
    const auto& p = Perm().p;
    float fx = std::floor(x), fy = std::floor(y);
    int xi = int(int64_t(fx) & 255), yi = int(int64_t(fy) & 255);
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float n = Mix(Mix(Grad(aa, dx, dy), Grad(ba, dx - 1, dy), u),
                  Mix(Grad(ab, dx, dy - 1), Grad(bb, dx - 1, dy - 1), u), v);
    return 0.5f + 0.5f * n;
}

}  // namespace eng
