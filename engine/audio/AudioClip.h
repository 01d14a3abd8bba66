#pragma once
#include <string>
#include <vector>

namespace eng {

/// A sound held in memory: mono samples in -1..1 at a fixed rate. Clips are made once (loaded, or
/// synthesised when first heard) and shared by every voice that plays them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    /// A stand-in without samples (a clip never made, played where nothing is heard): this many
    /// samples of silence, so it ends or loops when the real clip would.
    size_t silentFrames = 0;

    /// Length in samples: the samples held, or the stand-in's silence.
    size_t frames() const { return samples.empty() ? silentFrames : samples.size(); }
    /// Length in seconds.
    float Duration() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.0f; }
    /// The largest absolute sample (0 for an empty clip).
    float Peak() const;
    /// Root mean square of the samples (0 for an empty clip).
    float Rms() const;
};

}  // namespace eng
