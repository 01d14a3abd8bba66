#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace eng {

/// The device of headless runs and tests: nothing is heard, but the mixer runs at the frames' pace
/// (so sounds end and loops wrap as they would) and what starts is recorded. The record keeps the
/// first kMaxRecords sounds and counts the rest, so a long run's memory stays flat.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr size_t kMaxRecords = 4096;

    struct Record {
        std::string name;
        AudioBus bus;
        bool loop;
    };

    explicit NullAudioDevice(int sampleRate = 44100);

    void Pump(Mixer& mixer, float seconds) override;
    void Started(const std::string& name, AudioBus bus, bool loop) override;
    bool Heard() const override { return false; }
    std::string State() const override { return "null"; }
    std::string Describe() const override { return "null"; }

    /// The sounds started so far (the first kMaxRecords).
    const std::vector<Record>& records() const { return records_; }
    /// Every sound started, recorded or not.
    size_t started() const { return started_; }
    /// Samples mixed so far.
    size_t mixedSamples() const { return mixed_; }
    /// The loudest sample mixed so far (0..1).
    float peak() const { return peak_; }

private:
    int sampleRate_;
    double owed_ = 0;  // fractions of a sample carried to the next pump
    std::vector<float> buffer_;
    std::vector<Record> records_;
    size_t started_ = 0, mixed_ = 0;
    float peak_ = 0;
};

}  // namespace eng
