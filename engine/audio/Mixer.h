#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"

namespace eng {

/// Names one playing voice; stale once the voice ends or is stolen (then every call ignores it).
struct VoiceId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const VoiceId&) const = default;
};

/// A small software mixer: a fixed set of voices, each a clip played once or looped at a volume on a
/// bus, summed into one mono stream through a soft limiter (so overlapping sounds never clip).
/// Changes of a bus's level (volume, switch, pause, mute) glide over a few milliseconds, so nothing
/// clicks. A held bus (paused, or everything while muted) fades out and then keeps its voices where
/// they are until it is released. Mixing allocates nothing.
class Mixer {
public:
    static constexpr int kVoices = 16;

    explicit Mixer(int sampleRate = 44100);

    int sampleRate() const { return sampleRate_; }

    /// Starts a clip; returns an empty id (and plays nothing) for an empty clip, a silent volume or a
    /// switched-off bus. With every voice busy the oldest one-shot is replaced; loops are never stolen.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, AudioBus bus, bool loop);
    void Stop(VoiceId id);
    void StopBus(AudioBus bus);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    /// Voices in use.
    int activeVoices() const;

    /// Overall volume (0..1).
    void SetVolume(float volume);
    float volume() const { return master_; }
    /// A bus's volume (0..1).
    void SetBusVolume(AudioBus bus, float volume);
    /// A switched-off bus is silent and refuses new sounds; its loops go on silently.
    void SetBusEnabled(AudioBus bus, bool enabled);
    bool BusEnabled(AudioBus bus) const { return Bus(bus).enabled; }
    /// The game's pause: holds the effects and the music, not the interface sounds.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    /// Silences and holds everything (the app or page is hidden).
    void SetMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    /// Writes the next `frames` samples (-1..1) and advances the voices.
    void Mix(float* out, int frames);
    /// The same as 16-bit samples.
    void Mix(int16_t* out, int frames);

    /// The limiter: the identity up to the knee, then a smooth curve that never reaches 1.
    static float Limit(float x);

    /// True while mixing would only write silence: no voice with samples plays and every bus's level
    /// has reached its target. Then a block costs no more than clearing it (and moving stand-ins on).
    bool Silent() const;
    /// Blocks (of up to 256 samples) actually mixed so far; silent ones are not counted.
    uint64_t mixedBlocks() const { return mixedBlocks_; }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        size_t position = 0;
        float volume = 0;
        AudioBus bus = AudioBus::Sfx;
        bool loop = false;
        uint32_t id = 0;
    };
    struct BusState {
        float volume = 1;
        bool enabled = true;
        float gain = 1;  // the level in effect, gliding towards Target()
    };
    BusState& Bus(AudioBus b) { return buses_[size_t(b)]; }
    const BusState& Bus(AudioBus b) const { return buses_[size_t(b)]; }
    bool Held(AudioBus b) const;
    float Target(AudioBus b) const;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    Voice* FreeVoice();
    void MixBlock(float* out, int frames);
    void AdvanceStandIn(Voice& v, int frames);
    void MixSettled(Voice& v, float* out, int frames, float gain);
    void MixGliding(Voice& v, float* out, int frames, float gain, float target, bool held);

    int sampleRate_;
    float master_ = 1;
    float glide_;  // per-sample step of a bus's gain towards its target
    bool paused_ = false, muted_ = false;
    uint32_t nextId_ = 1;
    uint64_t mixedBlocks_ = 0;
    std::array<Voice, kVoices> voices_{};
    std::array<BusState, kAudioBusCount> buses_{};
    std::array<float, 256> scratch_{};
};

}  // namespace eng
