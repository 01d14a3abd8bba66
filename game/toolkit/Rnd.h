#pragma once
// Rnd — short names for random draws. Every draw comes from the engine's one global generator
// (eng::Random), so a seeded run is reproducible and sequences depend on how often anything draws.
//
// Sections:
//   1. Single values (each call is a new draw)
//   2. Ranges, indices and choices
//   3. Directions, rotations and points
//   4. Colours
//   5. Enumerations and lists
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnumSlot.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Random helpers (a static class without state of its own).
struct Rnd {
    // ---- 1. Single values --------------------------------------------------------------------------
    /// Uniform float in 0..1, both ends possible.
    static float Val() { return eng::Random::Value(); }
    /// 0 or 1, each with probability 1/2.
    static int ValI() { return eng::Random::Range(0, 2); }
    /// Uniform float in −1..1.
    static float Val1() { return eng::Random::Range(-1.0f, 1.0f); }
    /// −1, 0 or 1, each with probability 1/3.
    static int Val1I() { return eng::Random::Range(-1, 2); }
    /// −1 when Val() < 0.5, else +1 (never 0).
    static int Sign() { return Val() < 0.5f ? -1 : 1; }
    /// Val() < 0.5.
    static bool Bool() { return Val() < 0.5f; }
    /// Val()·360 degrees.
    static float Ang() { return Val() * 360.0f; }

    // ---- 2. Ranges, indices and choices ------------------------------------------------------------
    /// Val()·n.
    static float N(float n) { return Val() * n; }
    /// True with probability p (Val() < p).
    static bool P(float p) { return Val() < p; }
    /// Uniform float between a and b, both ends possible.
    static float Rng(float a, float b) { return eng::Random::Range(a, b); }
    /// Uniform int with a ≤ result < b (a when b ≤ a). Mixed int/float calls take the float form.
    template <std::same_as<int> I>
    static I Rng(I a, I b) {
        return eng::Random::Range(a, b);
    }
    /// Uniform int with a ≤ result ≤ b.
    static int RngIn(int a, int b) { return eng::Random::Range(a, b + 1); }
    /// An index 0..n−1 (0 when n ≤ 0).
    static int Idx(int n) { return eng::Random::Range(0, n); }
    /// An index 0..n−1 different from i (from n − 1 when i < 0); 0 when n < 2.
    static int Idx(int n, int i);
    /// a when Val() < 0.5, else b.
    static float Select(float a, float b) { return Val() < 0.5f ? a : b; }
    /// a when Val() < p, else b.
    static float Select(float p, float a, float b) { return Val() < p ? a : b; }

    // ---- 3. Directions, rotations and points -------------------------------------------------------
    /// A random rotation: Euler angles each uniform in 0..360 (three draws; not uniform over orientations).
    static eng::Quaternion Rot();
    /// A rotation uniformly distributed over all orientations (three draws).
    static eng::Quaternion RotUniform();
    /// A point on the unit sphere, uniformly (two draws).
    static eng::Vector3 OnUnitSphere();
    /// A point inside the unit sphere, uniformly (three draws).
    static eng::Vector3 InUnitSphere();
    /// A point inside the unit circle, uniformly (two draws).
    static eng::Vector2 InUnitCircle();
    /// InUnitCircle() scaled to length 1 (zero if the draw is exactly the centre).
    static eng::Vector2 OnUnitCircle();
    /// A point in the box spanned by a and b (either order), axes drawn x, y, z.
    static eng::Vector3 Pos(eng::Vector3 a, eng::Vector3 b);

    // ---- 4. Colours --------------------------------------------------------------------------------
    /// Colour (Val, Val, Val, 1), drawn r, g, b.
    static eng::Color Col();
    /// Colour with hue, saturation and value each uniform in 0..1, alpha 1.
    static eng::Color ColA() { return ColHSV(0, 1, 0, 1, 0, 1, 1, 1); }
    /// Hue, saturation, value and alpha uniform in their ranges (drawn in that order), from HSV.
    static eng::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax,
                             float aMin, float aMax);
    /// ColHSV with alpha 1.
    static eng::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax) {
        return ColHSV(hMin, hMax, sMin, sMax, vMin, vMax, 1, 1);
    }
    /// ColHSV with value 0..1 and alpha 1.
    static eng::Color ColHSV(float hMin, float hMax, float sMin, float sMax) {
        return ColHSV(hMin, hMax, sMin, sMax, 0, 1, 1, 1);
    }
    /// ColHSV with saturation 0..1, value 0..1 and alpha 1.
    static eng::Color ColHSV(float hMin, float hMax) { return ColHSV(hMin, hMax, 0, 1, 0, 1, 1, 1); }

    // ---- 5. Enumerations and lists -----------------------------------------------------------------
    /// A uniformly chosen value of the enumeration E, by position in its registered list of values
    /// (eng::Registry::Enum). Throws std::logic_error for an enumeration with no registered values.
    template <class E>
    static E Enum() {
        const auto& names = eng::EnumSlot<E>::names;
        if (names.empty()) throw std::logic_error("Rnd::Enum: the enumeration has no registered values");
        return static_cast<E>(names[static_cast<size_t>(Idx(static_cast<int>(names.size())))].first);
    }
    /// A random element: lis[Idx(count)]. Throws std::out_of_range for an empty list.
    template <class T>
    static const T& List(const std::vector<T>& lis) {
        return lis.at(static_cast<size_t>(Idx(static_cast<int>(lis.size()))));
    }
    /// n picks: empty for n ≤ 0; n distinct elements in random order for n ≤ count; n picks with
    /// repetition for n > count. Throws std::out_of_range for n > 0 on an empty list, and
    /// std::invalid_argument when n ≤ count but the list holds fewer than n distinct values (the
    /// distinct draw could never finish).
    template <class T>
    static std::vector<T> List(const std::vector<T>& lis, int n);
};

template <class T>
std::vector<T> Rnd::List(const std::vector<T>& lis, int n) {
    std::vector<T> out;
    if (n <= 0) return out;
    if (lis.empty()) throw std::out_of_range("Rnd::List: empty list");
    const size_t want = static_cast<size_t>(n);
    out.reserve(want);
    auto contains = [&](const T& v) {
        for (const T& o : out)
            if (o == v) return true;
        return false;
    };
    if (want <= lis.size()) {
        size_t distinct = 0;
        for (size_t i = 0; i < lis.size() && distinct < want; ++i) {
            bool seen = false;
            for (size_t j = 0; j < i && !seen; ++j) seen = lis[j] == lis[i];
            if (!seen) ++distinct;
        }
        if (distinct < want)
            throw std::invalid_argument("Rnd::List: asked for " + std::to_string(n) + " distinct values of " +
                                        std::to_string(distinct));
        while (out.size() < want) {
            const T& pick = List(lis);
            if (!contains(pick)) out.push_back(pick);
        }
    } else {
        for (size_t i = 0; i < want; ++i) out.push_back(List(lis));
    }
    return out;
}
