#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"

namespace eng {

/// A keyframe clip: per bone (a descendant named by its path from the animated object, "" for the object
/// itself) keys of local position, rotation (Euler degrees, blended per angle so a key from 0 to 360 is a
/// full turn) and scale. The file format is in docs/animation.md.
class AnimationClip {
public:
    enum class Interpolation { Linear, Step, Smooth };
    /// Keys of one channel: times ascending, one value each.
    struct Channel {
        std::vector<float> times;
        std::vector<Vector3> values;
        bool empty() const { return times.empty(); }
        Vector3 Sample(float t, Interpolation mode) const;
    };
    struct Track {
        std::string bone;
        Interpolation interpolation = Interpolation::Linear;
        Channel position, rotation, scale;
    };

    /// The clip at assets/anims/<path>.json, loaded once and shared. A missing or malformed file is
    /// reported through the log with its path and location, and gives nullptr (the character keeps its
    /// rest pose).
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    /// Builds a clip from a parsed document; throws SceneFileError naming path and the JSON location.
    static std::shared_ptr<AnimationClip> Parse(const nlohmann::json& doc, const std::string& path);
    /// Forgets every loaded clip (tools and tests that rewrite files).
    static void ClearCache();

    const std::string& path() const { return path_; }
    /// Seconds; at least the time of the last key.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }

private:
    std::string path_;
    float length_ = 0;
    bool loop_ = true;
    std::vector<Track> tracks_;
};

}  // namespace eng
