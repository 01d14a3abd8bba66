#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// PolyBLEP: the residual that rounds off a naive saw's jump (t: phase 0..1, dt: phase step).
float Blep(float t, float dt) {
    // Just after the jump: the residual climbs from -1 at t = 0 to 0 at t = dt. A saw at phase 0
    // thus gives -1 - (-1) = 0, the middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator(Wave wave, float phase, float dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
            return 1 - 4 * std::fabs(phase - 0.5f);
        case Wave::Saw:
            return 2 * phase - 1 - Blep(phase, dt);
        case Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += Blep(phase, dt);
            // The falling edge sits half a cycle later, so the same residual is taken at the
            // shifted, rewrapped phase and subtracted.
            float p2 = phase + 0.5f;
            v -= Blep(p2 - std::floor(p2), dt);
            return v;
        }
    }
    return 0;
}

// One-pole low-pass coefficient for a cutoff.
float OnePole(float hz, int rate) {
    // The share of the gap to the input closed per sample: 1000 Hz at 44100 gives about 0.133.
    return 1 - std::exp(-kTwoPi * hz / float(rate));
}

// Xorshift step. A state of 0 would stay 0 for good, so callers must seed it with something else.
uint32_t Next(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

float White(uint32_t& s) {
    // The top 24 bits fit a float exactly and map to -1 up to just below 1.
    return float(Next(s) >> 8) / float(1u << 23) - 1.0f;
}

// Gain of the closing fade: with duration 1 and release 0.25, t = 0.9 leaves 0.1 s and gives 0.4.
float Release(float t, float duration, float release) {
    float left = duration - t;
    if (release <= 0 || left >= release) return 1;
    return std::max(0.0f, left / release);
}

}  // namespace

Synth::Synth(float seconds, int sampleRate, bool wrap)
    : rate_(sampleRate), wrap_(wrap), data_(Frames(seconds, sampleRate)) {}

size_t Synth::Frames(float seconds, int sampleRate) {
    return size_t(std::max(0.0f, seconds) * float(sampleRate) + 0.5f);
}

float Synth::NoteHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

void Synth::Add(long index, float value) {
    const long n = long(data_.size());
    if (n == 0) return;
    if (wrap_) {
        // The remainder keeps the sign of index, so -1 stays -1 here and the next line turns it
        // into n - 1.
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    data_[size_t(index)] += value;
}

void Synth::Note(const SynthNote& n) {
    // Written as negated comparisons so that NaN is rejected too.
    if (!(n.freq > 0) || !(n.duration > 0)) return;
    const long first = long(std::lround(n.start * float(rate_)));
    const long count = long(n.duration * float(rate_));
    // Log of the pitch ratio, so equal times give equal musical intervals: 150 to 50 Hz passes
    // about 87 Hz halfway.
    const float glide = n.freqEnd > 0 ? std::log(n.freqEnd / n.freq) : 0.0f;
    // A coefficient of 1 makes the filter follow its input exactly, which is how "no filter" is
    // done.
    const float lp = n.lowpassHz > 0 ? OnePole(n.lowpassHz, rate_) : 1.0f;
    float phase = 0, modPhase = 0, filtered = 0;
    for (long i = 0; i < count; ++i) {
        const float t = float(i) / float(rate_);
        float f = glide != 0 ? n.freq * std::exp(glide * t / n.duration) : n.freq;
        if (n.vibratoDepth > 0)
            f *= std::pow(2.0f, n.vibratoDepth / 12.0f * std::sin(kTwoPi * n.vibratoHz * t));
        float dt = f / float(rate_);
        float p = phase;
        if (n.fmRatio > 0) {
            // Modulation shifts only the phase being read; `phase` itself advances unmodulated.
            // fmIndex is in radians, hence the division, and the wrap keeps p in the 0..1 range
            // Oscillator expects.
            p += n.fmIndex * std::sin(kTwoPi * modPhase) / kTwoPi;
            p -= std::floor(p);
            modPhase += f * n.fmRatio / float(rate_);
            modPhase -= std::floor(modPhase);
        }
        float v = Oscillator(n.wave, p, dt);
        filtered += lp * (v - filtered);
        // With attack 0 the first branch is never taken, so nothing divides by zero. With sustain
        // 0.5, one decay time after the peak the level is about 0.68.
        float env = t < n.attack
                        ? t / n.attack
                        : n.sustain + (1 - n.sustain) * std::exp(-(t - n.attack) / std::max(n.decay, 1e-4f));
        env *= Release(t, n.duration, n.release);
        Add(first + i, filtered * env * n.amp);
        // Phase is accumulated rather than computed from t, so glide and vibrato bend the pitch
        // without jumps in the wave.
        phase += dt;
        phase -= std::floor(phase);
    }
}

void Synth::Noise(const SynthNoise& n) {
    const long first = long(std::lround(n.start * float(rate_)));
    const long count = long(n.duration * float(rate_));
    uint32_t seed = n.seed ? n.seed : 1;
    float low = 0, low2 = 0, high = 0, held = 0;
    const long hold = long(n.holdSeconds * float(rate_));
    for (long i = 0; i < count; ++i) {
        const float t = float(i) / float(rate_);
        float v = White(seed);
        // A new value is drawn each sample even while one is held, and i = 0 fills `held` before
        // its first use. 0.001 s at 44100 holds for 44 samples.
        if (hold > 1) {
            if (i % hold == 0) held = v;
            v = held;
        }
        if (n.lowpassHz > 0) {
            float cutoff = n.lowpassEndHz > 0 ? n.lowpassHz + (n.lowpassEndHz - n.lowpassHz) * t / n.duration
                                              : n.lowpassHz;
            float a = OnePole(cutoff, rate_);
            low += a * (v - low);
            low2 += a * (low - low2);  // two poles: a softer top end
            v = low2;
        }
        if (n.highpassHz > 0) {
            // `high` tracks the low part of the signal; subtracting it leaves the highs.
            high += OnePole(n.highpassHz, rate_) * (v - high);
            v -= high;
        }
        float env = (t < n.attack ? t / n.attack : 1.0f) * Release(t, n.duration, n.release);
        // Swings the gain between 1 and 1 - wobbleDepth: a depth of 0.4 dips to 0.6.
        if (n.wobbleDepth > 0) env *= 1 - n.wobbleDepth * 0.5f * (1 + std::sin(kTwoPi * n.wobbleHz * t));
        Add(first + i, v * env * n.amp);
    }
}

void Synth::Pluck(float start, float freq, float amp, float duration, float brightness) {
    if (!(freq > 0)) return;  // no string to pluck (and no delay line to size)
    const long first = long(std::lround(start * float(rate_)));
    const long count = long(duration * float(rate_));
    // The delay line's length sets the pitch, rounded to whole samples: 440 Hz at 44100 gives 100
    // samples, so 441 Hz sounds.
    const size_t period = std::max<size_t>(2, size_t(float(rate_) / freq + 0.5f));
    std::vector<float> line(period);
    uint32_t seed = uint32_t(freq * 1000) | 1u;
    float smooth = 0;
    for (float& s : line) {  // a soft excitation: filtered noise
        smooth += 0.5f * (White(seed) - smooth);
        s = smooth;
    }
    // Weight of a sample against its neighbour, 0.5 to 0.99. At 0.5 the two are averaged equally
    // and the highs die fastest.
    const float damp = 0.5f + 0.49f * std::clamp(brightness, 0.0f, 1.0f);
    size_t at = 0;
    float prev = 0;
    for (long i = 0; i < count; ++i) {
        float cur = line[at];
        float next = line[(at + 1) % period];
        // Each trip round the line smooths it and loses 0.4 percent, so high notes, with shorter
        // lines, fade sooner.
        line[at] = (cur * damp + next * (1 - damp)) * 0.996f;
        float env = Release(float(i) / float(rate_), duration, 0.05f);
        // Smooths the output only; the string's own loop does not see it.
        prev += 0.6f * (cur - prev);
        Add(first + i, prev * amp * env);
        at = (at + 1) % period;
    }
}

void Synth::Kick(float start, float amp, float lowHz) {
    SynthNote n;
    n.start = start;
    n.duration = 0.32f;
    n.freq = 150;
    n.freqEnd = lowHz;
    n.amp = amp;
    n.attack = 0.002f;
    n.decay = 0.09f;
    n.sustain = 0;
    n.release = 0.05f;
    Note(n);
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    const size_t delay = size_t(delaySeconds * float(rate_));
    if (delay == 0 || delay >= data_.size()) return;
    // Echoes build up apart from data_, so the dry signal stays intact while it is being read.
    std::vector<float> wet(data_.size(), 0.0f);
    // Two passes on a loop, so the echo of the end reaches the start.
    const long n = long(data_.size()), d = long(delay);
    // With n = 10 and d = 3, sample 1 reads wet[8], still 0 on the first pass; the second pass
    // finds it filled.
    const int passes = wrap_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (long i = 0; i < n; ++i) {
            long from = i - d;
            if (from < 0) {
                if (!wrap_) continue;
                from += n;
            }
            // With feedback 0.5, a single click returns at 1, 0.5, 0.25 and so on, one delay
            // apart, before `mix` scales it.
            wet[size_t(i)] = data_[size_t(from)] + wet[size_t(from)] * feedback;
        }
    for (size_t i = 0; i < data_.size(); ++i) data_[i] += wet[i] * mix;
}

void Synth::Normalize(float peak) {
    float m = 0;
    for (float s : data_) m = std::max(m, std::fabs(s));
    // A silent or empty clip has no peak to divide by and stays as it is.
    if (m <= 0) return;
    const float k = peak / m;
    for (float& s : data_) s *= k;
}

AudioClip Synth::Take(std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = rate_;
    clip.samples = std::move(data_);
    // A moved-from vector has unspecified contents; clearing makes the size 0, so later Add calls
    // return at once.
    data_.clear();
    return clip;
}

namespace {
// Low byte first, as WAV requires, whatever the machine's own byte order.
void Put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}
void Put32(std::FILE* f, uint32_t v) {
    Put16(f, uint16_t(v & 0xffff));
    Put16(f, uint16_t(v >> 16));
}
}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    const uint32_t bytes = uint32_t(clip.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Counts what follows this field: 1000 samples are 2000 bytes, giving 2036.
    Put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, uint32_t(clip.sampleRate));
    Put32(f, uint32_t(clip.sampleRate) * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, bytes);
    // Clamped before scaling, since a louder sample would not fit 16 bits.
    for (float s : clip.samples) Put16(f, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    bool ok = std::fflush(f) == 0;
    // fclose stands left of && so the file is closed even when the flush failed.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace eng
