#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

/// The mixer's stream through the browser's Web Audio (the web build's device): the mixed samples go
/// out in small buffers, each scheduled to start where the one before it ends, kept about 90 ms
/// ahead of the audio clock, as the desktop's OpenAL ring does. The page's audio context starts only
/// on the player's first tap, as browsers demand; until then its clock stands still and nothing is
/// mixed. Open() fails cleanly in a browser without Web Audio.
class WebAudioDevice final : public AudioDevice {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 1024;

    /// Makes the page's audio context; false (with `error`) when the browser has none.
    bool Open(int sampleRate, std::string& error);
    ~WebAudioDevice() override;

    void Pump(Mixer& mixer, float seconds) override;
    std::string State() const override;
    std::string Describe() const override { return "Web Audio"; }

private:
    bool open_ = false;
    int sampleRate_ = 44100;
    std::vector<float> samples_ = std::vector<float>(kBufferFrames);
};

}  // namespace eng
