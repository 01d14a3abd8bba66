#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace eng {

NullAudioDevice::NullAudioDevice(int sampleRate) : sampleRate_(sampleRate), buffer_(2048) {}

void NullAudioDevice::Pump(Mixer& mixer, float seconds) {
    owed_ += double(std::max(seconds, 0.0f)) * sampleRate_;
    auto frames = size_t(owed_);
    owed_ -= double(frames);
    mixed_ += frames;
    while (frames > 0) {
        size_t n = std::min(frames, buffer_.size());
        const uint64_t mixedBefore = mixer.mixedBlocks();
        mixer.Mix(buffer_.data(), int(n));
        if (mixer.mixedBlocks() != mixedBefore)  // silence cannot raise the peak
            for (size_t i = 0; i < n; ++i) peak_ = std::fmax(peak_, std::fabs(buffer_[i]));
        frames -= n;
    }
}

void NullAudioDevice::Started(const std::string& name, AudioBus bus, bool loop) {
    ++started_;
    if (records_.size() < kMaxRecords) records_.push_back({name, bus, loop});
}

}  // namespace eng
