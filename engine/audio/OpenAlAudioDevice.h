#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

/// The mixer's stream through OpenAL (OpenAL Soft on the desktop): one source fed from a ring of small
/// buffers, refilled as the device plays them (about 90 ms ahead). Open() fails cleanly without a
/// sound card. The browser has its own device (WebAudioDevice).
class OpenAlAudioDevice final : public AudioDevice {
public:
    static constexpr int kBuffers = 4;
    static constexpr int kBufferFrames = 1024;

    /// Opens the default output device; false (with `error`) when there is none.
    bool Open(int sampleRate, std::string& error);
    ~OpenAlAudioDevice() override;

    void Pump(Mixer& mixer, float seconds) override;
    std::string State() const override;
    std::string Describe() const override { return name_; }

private:
    void Fill(Mixer& mixer, unsigned buffer);

    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    std::array<unsigned, kBuffers> buffers_{};
    std::vector<int16_t> pcm_ = std::vector<int16_t>(kBufferFrames);
    int sampleRate_ = 44100;
    std::string name_ = "OpenAL";
};

}  // namespace eng
