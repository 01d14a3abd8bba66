#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

/// Oscillator shapes. Square and saw are band-limited (PolyBLEP), so high notes do not alias.
enum class Wave : uint8_t { Sine, Triangle, Square, Saw };

/// One synthesised note: an oscillator with a pitch glide, vibrato, optional frequency modulation
/// (bells and chimes), an attack / decay-to-sustain / release envelope and a gentle low-pass.
struct SynthNote {
    float start = 0;     ///< seconds from the clip's start
    float duration = 0;  ///< seconds, release included
    float freq = 440;    ///< Hz at the start
    float freqEnd = 0;   ///< Hz at the end (0: no glide); the glide is exponential
    float amp = 0.5f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    float decay = 0.2f;                     ///< time constant of the fall from the peak to `sustain`
    float sustain = 1;                      ///< level held after the decay (0..1)
    float release = 0.05f;                  ///< fade to silence over the note's last seconds
    float vibratoHz = 0, vibratoDepth = 0;  ///< depth in semitones
    float fmRatio = 0, fmIndex = 0;         ///< modulator frequency ratio and depth (0: none)
    float lowpassHz = 0;                    ///< 0: no filter
};

/// Filtered noise: a burst, a whoosh, a crowd's breath.
struct SynthNoise {
    float start = 0, duration = 0;
    float amp = 0.3f;
    float attack = 0.01f, release = 0.1f;
    float lowpassHz = 0, lowpassEndHz = 0;  ///< cutoff, gliding to the end value (0: none)
    float highpassHz = 0;
    float wobbleHz = 0, wobbleDepth = 0;  ///< amplitude wobble (a crowd's swell)
    float holdSeconds = 0;                ///< sample-and-hold steps (a glitchy, crushed noise; 0: none)
    uint32_t seed = 1;
};

/// A clip under construction. Sounds are written additively; a looping clip (`wrap`) folds what runs
/// past its end back to the start, so a loop's tails ring into its beginning and the seam is smooth.
/// Every draw is deterministic (noise comes from its own seeded generator).
class Synth {
public:
    Synth(float seconds, int sampleRate, bool wrap = false);
    /// The number of samples a Synth of `seconds` at `sampleRate` holds (and its clip).
    static size_t Frames(float seconds, int sampleRate);

    void Note(const SynthNote& n);
    void Noise(const SynthNoise& n);
    /// A plucked string (Karplus-Strong): `brightness` 0..1 sets how long the highs ring.
    void Pluck(float start, float freq, float amp, float duration, float brightness = 0.5f);
    /// A soft kick drum: a sine falling from 150 Hz to `lowHz`.
    void Kick(float start, float amp, float lowHz = 50);
    /// Feedback echo (wraps on a loop).
    void Echo(float delaySeconds, float feedback, float mix);
    /// Scales the whole clip so its peak is `peak`.
    void Normalize(float peak);

    int sampleRate() const { return rate_; }
    size_t size() const { return data_.size(); }
    const std::vector<float>& samples() const { return data_; }
    AudioClip Take(std::string name);

    /// Frequency of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteHz(float midi);

private:
    void Add(long index, float value);

    int rate_;
    bool wrap_;
    std::vector<float> data_;
};

/// Writes a clip as a 16-bit mono WAV file; false (with `error`) when the file cannot be written.
bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error);

}  // namespace eng
