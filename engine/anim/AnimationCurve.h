#pragma once
#include <vector>

#include "engine/core/FieldCodecFwd.h"

namespace eng {

/// One key of a curve: the value at a time, with the slopes (value per second) arriving and leaving.
struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
};

/// A float curve over time: cubic Hermite segments between keys, held flat before the first key and
/// after the last. An infinite tangent holds the key's value until the next key (a step).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Smooth start and end (flat tangents) from (t0, v0) to (t1, v1): v0 + (v1 - v0)(3u² - 2u³).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    /// The value at t; 0 for a curve without keys.
    float Evaluate(float t) const;
    /// Inserts a key in time order; returns its index.
    int AddKey(Keyframe k);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

/// Curves in scene files: a list of keys, each [time, value] or [time, value, inTangent, outTangent].
/// Keys without tangents get the slopes towards their neighbours, so [[0, 0], [1, 1]] is a straight line.
template <>
struct FieldCodec<AnimationCurve> {
    static constexpr const char* kind = "curve";
    static void Read(AnimationCurve& v, const nlohmann::json& j, FieldReader&);
    static void Write(const AnimationCurve& v, nlohmann::json& out);
};

}  // namespace eng
