/*
 * Turns JSON keyframe documents into shared clips and samples their channels over time. Load
 * resolves the file name, looks in a process-wide cache and otherwise passes the document to
 * Parse, which checks it track by track and reads the keys through ReadChannel. Bad content is
 * thrown as SceneFileError, and Load turns that into a log entry and a cached null. Sampling
 * relies on the key order that ReadChannel enforces.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"

namespace eng {

namespace {

// Keyed by the resolved file path. A null value means that loading was tried and failed, which
// differs from having no entry.
std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> cache;
    return cache;
}

[[noreturn]] void Fail(const std::string& path, const std::string& where, const std::string& what) {
    throw SceneFileError(path + ": " + where + ": " + what);
}

// Guarantees as many times as values, with times in order. An empty list is accepted and gives an
// empty channel, which users of the clip treat as not animated.
AnimationClip::Channel ReadChannel(const nlohmann::json& keys, const std::string& path,
                                   const std::string& where) {
    AnimationClip::Channel ch;
    if (!keys.is_array()) Fail(path, where, "expected a list of keys [time, x, y, z]");
    for (size_t i = 0; i < keys.size(); ++i) {
        const auto& k = keys[i];
        std::string at = where + "/" + std::to_string(i);
        if (!k.is_array() || k.size() != 4) Fail(path, at, "expected [time, x, y, z]");
        for (const auto& n : k)
            if (!n.is_number()) Fail(path, at, "expected numbers, got " + std::string(n.type_name()));
        float t = k[0].get<float>();
        // Equal times are allowed and make a jump: with times 0, 1, 1, 2, sampling at exactly 1
        // starts from the second of the pair.
        if (!ch.times.empty() && t < ch.times.back()) Fail(path, at, "key times must not decrease");
        ch.times.push_back(t);
        ch.values.push_back({k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
    }
    return ch;
}

}  // namespace

// The channel must have at least one key, since front() and back() are read unconditionally;
// Animator checks empty() before calling.
Vector3 AnimationClip::Channel::Sample(float t, Interpolation mode) const {
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // The two returns above leave t strictly inside the key range, so i is at least 1 and below
    // the key count. With times 0, 1, 3 and t = 2, i is 2, a is 1 and u is 0.5.
    size_t i = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    size_t a = i - 1;
    float span = times[i] - times[a];
    float u = span > 0 ? (t - times[a]) / span : 1;
    if (mode == Interpolation::Step) return values[a];
    if (mode == Interpolation::Linear) return Vector3::LerpUnclamped(values[a], values[i], u);
    // Catmull-Rom through the neighbours: smooth motion through every key.
    Vector3 p0 = a > 0 ? values[a - 1] : values[a], p1 = values[a], p2 = values[i];
    // At either end the missing neighbour is replaced by the end key itself. With just two keys, 0
    // and 10, this gives about 2.03 at u = 0.25 and 5 at u = 0.5, a gentle start and stop.
    Vector3 p3 = i + 1 < values.size() ? values[i + 1] : values[i];
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

// Stops at the first error. Unknown keys inside a track are rejected, while unknown keys at the
// top level are ignored.
std::shared_ptr<AnimationClip> AnimationClip::Parse(const nlohmann::json& doc, const std::string& path) {
    auto clip = std::make_shared<AnimationClip>();
    clip->path_ = path;
    if (!doc.is_object()) Fail(path, "/", "expected an object with \"tracks\"");
    if (doc.contains("loop")) {
        if (!doc["loop"].is_boolean()) Fail(path, "/loop", "expected true or false");
        clip->loop_ = doc["loop"].get<bool>();
    }
    if (!doc.contains("tracks") || !doc["tracks"].is_array())
        Fail(path, "/tracks", "expected a list of tracks");
    float last = 0;
    const auto& tracks = doc["tracks"];
    for (size_t i = 0; i < tracks.size(); ++i) {
        const auto& tj = tracks[i];
        std::string where = "/tracks/" + std::to_string(i);
        if (!tj.is_object()) Fail(path, where, "expected an object with \"bone\"");
        Track tr;
        if (!tj.contains("bone") || !tj["bone"].is_string())
            Fail(path, where + "/bone", "expected a bone path");
        tr.bone = tj["bone"].get<std::string>();
        if (tj.contains("interpolation")) {
            std::string m = tj["interpolation"].is_string() ? tj["interpolation"].get<std::string>() : "";
            if (m == "linear")
                tr.interpolation = Interpolation::Linear;
            else if (m == "step")
                tr.interpolation = Interpolation::Step;
            else if (m == "smooth")
                tr.interpolation = Interpolation::Smooth;
            else
                Fail(path, where + "/interpolation", "expected \"linear\", \"step\" or \"smooth\"");
        }
        for (const auto& [key, value] : tj.items()) {
            if (key == "bone" || key == "interpolation") continue;
            Channel* ch = key == "position"   ? &tr.position
                          : key == "rotation" ? &tr.rotation
                          : key == "scale"    ? &tr.scale
                                              : nullptr;
            // Rejecting unknown names makes a misspelt channel fail loudly instead of leaving the
            // bone still.
            if (!ch) Fail(path, where + "/" + key, "unknown channel (expected position, rotation or scale)");
            *ch = ReadChannel(value, path, where + "/" + key);
            if (!ch->empty()) last = std::max(last, ch->times.back());
        }
        clip->tracks_.push_back(std::move(tr));
    }
    clip->length_ = last;
    if (doc.contains("length")) {
        if (!doc["length"].is_number() || doc["length"].get<float>() <= 0)
            Fail(path, "/length", "expected a positive number of seconds");
        // A given length can extend the clip but not cut keys off: with the last key at 1.5, a
        // length of 1 stays 1.5, while 2 holds the final pose for another half second.
        clip->length_ = std::max(last, doc["length"].get<float>());
    }
    // Animator divides by the length, so it must end up above zero.
    if (clip->length_ <= 0) clip->length_ = 1;  // a single pose: any length samples the same
    return clip;
}

// Callers share one clip per file. A failed file keeps giving null, even after it is corrected on
// disk, until ClearCache is called.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    std::string full = Resources::PathOf("anims/" + path + ".json");
    auto& cache = Cache();
    if (auto it = cache.find(full); it != cache.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    try {
        clip = Parse(SceneFile::ReadFile(full), full);
    } catch (const std::exception& e) {
        Log::Error(std::string("animation clip not loaded: ") + e.what());
    }
    cache[full] = clip;  // failures too: reported once
    return clip;
}

// Clips still held elsewhere stay alive through their shared pointers; only later calls to Load
// read the files again.
void AnimationClip::ClearCache() {
    Cache().clear();
}

}  // namespace eng
