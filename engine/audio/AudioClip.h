#pragma once
#include <string>
#include <vector>

namespace eng {

/// A sound held in memory: mono samples in -1..1 at a fixed rate. Clips are made once (loaded or
/// synthesised at start) and shared by every voice that plays them.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    /// Length in seconds.
    float Duration() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
    /// The largest absolute sample (0 for an empty clip).
    float Peak() const;
    /// Root mean square of the samples (0 for an empty clip).
    float Rms() const;
};

}  // namespace eng
