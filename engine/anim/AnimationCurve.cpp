/*
 * Evaluates float curves made of cubic Hermite segments and converts them to and from JSON. The
 * constructor and AddKey keep the keys sorted by time, which the binary search in Evaluate depends
 * on. Reading fills in missing tangents before it builds the curve.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace eng {

// The sort is stable so that two keys at the same time, which form a jump, keep the order they
// were given in.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times give a flat slope instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    // The early returns above ensure that a key exists on both sides of t, so neither iterator
    // leaves the list.
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (t - k0.time) / dt, s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per second while s runs from 0 to 1, hence the factor dt. For
    // EaseInOut(0, 0, 2, 10) at t = 0.5, s is 0.25, h01 is 0.15625 and the result is 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe k) {
    // A key whose time is already present goes after the existing ones.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float v, const Keyframe& key) { return v < key.time; });
    auto placed = keys_.insert(it, k);
    return int(placed - keys_.begin());
}

void FieldCodec<AnimationCurve>::Read(AnimationCurve& v, const nlohmann::json& j, FieldReader&) {
    if (!j.is_array()) throw FieldError("expected a list of keys [time, value(, in, out)]");
    std::vector<Keyframe> keys;
    std::vector<bool> hasTangents;
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throw FieldError("[" + std::to_string(i) + "]: expected [time, value] or [time, value, in, out]");
        float f[4] = {0, 0, 0, 0};
        codec::Floats(k, f, 2, 4);
        keys.push_back({f[0], f[1], f[2], f[3]});
        hasTangents.push_back(k.size() == 4);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (hasTangents[i]) continue;
        auto slope = [&](size_t a, size_t b) {
            float dt = keys[b].time - keys[a].time;
            return dt != 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
        };
        // Neighbours are taken in list order. For [[0, 0], [1, 2], [3, 2]] the middle key arrives
        // with slope 2 and leaves with 0. An end key uses its single neighbour for both sides, and
        // a lone key gets 0.
        keys[i].inTangent = i > 0 ? slope(i - 1, i) : (i + 1 < keys.size() ? slope(i, i + 1) : 0);
        keys[i].outTangent = i + 1 < keys.size() ? slope(i, i + 1) : keys[i].inTangent;
    }
    v = AnimationCurve(std::move(keys));
}

void FieldCodec<AnimationCurve>::Write(const AnimationCurve& v, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (const Keyframe& k : v.keys()) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
}

}  // namespace eng
