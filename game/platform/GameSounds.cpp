#include "game/platform/GameSounds.h"

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Synth.h"

namespace game {

namespace {

using eng::Synth;
using eng::SynthNoise;
using eng::SynthNote;
using eng::Wave;

// Shared by all the builders and taken from eng::Audio, so the clips are rendered at the rate the
// audio side declares.
constexpr int kRate = eng::Audio::kSampleRate;

float Hz(float midi) {
    return Synth::NoteHz(midi);
}

// A soft bell or chime: a sine with a little harmonic FM, ringing out.
SynthNote Bell(float start, float midi, float amp, float ring) {
    // The envelope scales with ring: 0.55 s gives a decay of about 0.19 s and a release of about
    // 0.17 s. Sustain 0 lets the bell die away instead of holding a level until its duration ends.
    SynthNote n;
    n.start = start;
    n.duration = ring;
    n.freq = Hz(midi);
    n.amp = amp;
    n.attack = 0.003f;
    n.decay = ring * 0.35f;
    n.sustain = 0;
    n.release = ring * 0.3f;
    n.fmRatio = 2;
    n.fmIndex = 0.4f;
    return n;
}

eng::AudioClip Tap(float seconds) {
    Synth s(seconds, kRate);
    s.Note({.duration = 0.06f,
            .freq = 900,
            .freqEnd = 560,
            .amp = 0.6f,
            .attack = 0.001f,
            .decay = 0.014f,
            .sustain = 0,
            .release = 0.02f});
    s.Normalize(0.3f);
    return s.Take("tap");
}

eng::AudioClip Click(float seconds) {
    Synth s(seconds, kRate);
    s.Note({.duration = 0.07f,
            .freq = 1250,
            .freqEnd = 720,
            .amp = 0.6f,
            .attack = 0.001f,
            .decay = 0.018f,
            .sustain = 0,
            .release = 0.02f});
    s.Note({.duration = 0.03f,
            .freq = 2500,
            .amp = 0.2f,
            .wave = Wave::Triangle,
            .attack = 0.0005f,
            .decay = 0.006f,
            .sustain = 0,
            .release = 0.01f});
    s.Normalize(0.45f);
    return s.Take("click");
}

eng::AudioClip GateGood(float seconds) {
    Synth s(seconds, kRate);
    const float notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7: a bright major arpeggio
    for (int i = 0; i < 4; ++i) s.Note(Bell(0.055f * float(i), notes[i], i == 3 ? 0.5f : 0.4f, 0.55f));
    s.Echo(0.11f, 0.25f, 0.25f);
    s.Normalize(0.7f);
    return s.Take("gate_good");
}

eng::AudioClip GateBad(float seconds) {
    Synth s(seconds, kRate);
    // "Wah-wah": a falling minor third, round rather than buzzing (a filtered square over a triangle).
    SynthNote first{.duration = 0.24f,
                    .freq = Hz(67),
                    .freqEnd = Hz(66.5f),
                    .amp = 0.25f,
                    .wave = Wave::Square,
                    .attack = 0.012f,
                    .decay = 0.12f,
                    .sustain = 0.45f,
                    .release = 0.06f,
                    .lowpassHz = 750};
    s.Note(first);
    SynthNote second = first;
    second.start = 0.26f;
    second.duration = 0.46f;
    second.freq = Hz(63);
    second.freqEnd = Hz(61);
    second.vibratoHz = 6;
    second.vibratoDepth = 0.3f;
    second.release = 0.2f;
    s.Note(second);
    for (SynthNote n : {first, second}) {
        n.wave = Wave::Triangle;
        n.amp = 0.35f;
        n.lowpassHz = 0;
        s.Note(n);
    }
    s.Normalize(0.55f);
    return s.Take("gate_bad");
}

eng::AudioClip Cheer(float seconds) {
    Synth s(seconds, kRate);
    s.Noise({.duration = 1.45f,
             .amp = 0.5f,
             .attack = 0.15f,
             .release = 0.75f,
             .lowpassHz = 2400,
             .highpassHz = 500,
             .wobbleHz = 3.7f,
             .wobbleDepth = 0.45f,
             .seed = 11});
    s.Noise({.duration = 1.3f,
             .amp = 0.35f,
             .attack = 0.1f,
             .release = 0.6f,
             .lowpassHz = 1600,
             .highpassHz = 300,
             .wobbleHz = 5.3f,
             .wobbleDepth = 0.5f,
             .seed = 23});
    // "Woo!": a few voices gliding up.
    const float woo[][3] = {{0.05f, 360, 610}, {0.12f, 430, 720}, {0.2f, 520, 830}, {0.3f, 300, 520}};
    for (const auto& w : woo)
        s.Note({.start = w[0],
                .duration = 0.75f,
                .freq = w[1],
                .freqEnd = w[2],
                .amp = 0.09f,
                .wave = Wave::Triangle,
                .attack = 0.08f,
                .decay = 0.4f,
                .sustain = 0.6f,
                .release = 0.3f,
                .vibratoHz = 5.5f,
                .vibratoDepth = 0.4f,
                .lowpassHz = 1800});
    // Claps: short bright bursts at fixed, irregular times.
    uint32_t r = 7;
    for (int i = 0; i < 34; ++i) {
        r = r * 1664525u + 1013904223u;
        float at = 0.05f + float(r >> 8) / float(1u << 24) * 1.0f;
        s.Noise({.start = at,
                 .duration = 0.03f,
                 .amp = 0.2f,
                 .attack = 0.001f,
                 .release = 0.025f,
                 .lowpassHz = 3500,
                 .highpassHz = 1000,
                 .seed = r | 1u});
    }
    s.Normalize(0.55f);
    return s.Take("cheer");
}

eng::AudioClip Boo(float seconds) {
    Synth s(seconds, kRate);
    const float voices[] = {148, 162, 176, 137, 190};
    for (int i = 0; i < 5; ++i) {
        float f = voices[i];
        s.Note({.start = 0.03f * float(i),
                .duration = 1.05f,
                .freq = f,
                .freqEnd = f * 0.88f,
                .amp = 0.22f,
                .wave = Wave::Saw,
                .attack = 0.18f,
                .decay = 0.5f,
                .sustain = 0.7f,
                .release = 0.45f,
                .vibratoHz = 4 + 0.4f * float(i),
                .vibratoDepth = 0.35f,
                .lowpassHz = 650});
    }
    s.Noise({.duration = 1.1f,
             .amp = 0.12f,
             .attack = 0.2f,
             .release = 0.5f,
             .lowpassHz = 600,
             .highpassHz = 120,
             .wobbleHz = 3,
             .wobbleDepth = 0.4f,
             .seed = 5});
    s.Normalize(0.55f);
    return s.Take("boo");
}

eng::AudioClip TierUp(float seconds) {
    Synth s(seconds, kRate);
    const float notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i) s.Note(Bell(0.07f * float(i), notes[i], 0.35f, i == 4 ? 0.95f : 0.5f));
    // A soft chord under the last note, and a shimmer on top.
    for (float m : {72.0f, 76.0f, 79.0f})
        s.Note({.start = 0.28f,
                .duration = 0.9f,
                .freq = Hz(m),
                .amp = 0.07f,
                .wave = Wave::Saw,
                .attack = 0.05f,
                .decay = 0.4f,
                .sustain = 0.4f,
                .release = 0.5f,
                .lowpassHz = 1500});
    s.Note({.start = 0.3f,
            .duration = 0.8f,
            .freq = Hz(100),
            .amp = 0.05f,
            .wave = Wave::Triangle,
            .attack = 0.02f,
            .decay = 0.3f,
            .sustain = 0,
            .release = 0.4f,
            .vibratoHz = 9,
            .vibratoDepth = 0.2f});
    s.Echo(0.13f, 0.3f, 0.3f);
    s.Normalize(0.65f);
    return s.Take("tier_up");
}

eng::AudioClip HackerHit(float seconds) {
    Synth s(seconds, kRate);
    s.Note({.duration = 0.35f,
            .freq = 880,
            .freqEnd = 110,
            .amp = 0.35f,
            .wave = Wave::Square,
            .attack = 0.002f,
            .decay = 0.25f,
            .sustain = 0.3f,
            .release = 0.08f,
            .vibratoHz = 30,
            .vibratoDepth = 0.8f,
            .lowpassHz = 2600});
    s.Noise({.duration = 0.3f,
             .amp = 0.3f,
             .attack = 0.002f,
             .release = 0.25f,
             .lowpassHz = 3200,
             .holdSeconds = 1.0f / 700,
             .seed = 3});
    s.Note({.duration = 0.25f,
            .freq = 95,
            .freqEnd = 50,
            .amp = 0.5f,
            .attack = 0.002f,
            .decay = 0.08f,
            .sustain = 0,
            .release = 0.05f});
    s.Normalize(0.65f);
    return s.Take("hacker_hit");
}

eng::AudioClip Slide(float seconds) {
    Synth s(seconds, kRate);
    s.Noise({.duration = 0.65f,
             .amp = 0.6f,
             .attack = 0.12f,
             .release = 0.4f,
             .lowpassHz = 500,
             .lowpassEndHz = 3800,
             .highpassHz = 280,
             .seed = 17});
    s.Note({.start = 0.05f,
            .duration = 0.55f,
            .freq = Hz(96),
            .freqEnd = Hz(103),
            .amp = 0.05f,
            .attack = 0.05f,
            .decay = 0.3f,
            .sustain = 0.3f,
            .release = 0.25f,
            .fmRatio = 1.41f,
            .fmIndex = 0.5f});
    s.Normalize(0.45f);
    return s.Take("slide");
}

eng::AudioClip Pickup(float seconds) {
    Synth s(seconds, kRate);
    s.Note({.duration = 0.08f,
            .freq = Hz(83),
            .amp = 0.3f,
            .wave = Wave::Square,
            .attack = 0.002f,
            .decay = 0.2f,
            .sustain = 1,
            .release = 0.01f,
            .lowpassHz = 4000});
    s.Note({.start = 0.07f,
            .duration = 0.3f,
            .freq = Hz(88),
            .amp = 0.3f,
            .wave = Wave::Square,
            .attack = 0.002f,
            .decay = 0.1f,
            .sustain = 0.2f,
            .release = 0.15f,
            .lowpassHz = 4000});
    s.Note(Bell(0.07f, 100, 0.12f, 0.3f));
    s.Normalize(0.55f);
    return s.Take("pickup");
}

eng::AudioClip Finish(float seconds) {
    Synth s(seconds, kRate);
    // Brass: saws through a low-pass, a triplet call then the chord.
    auto brass = [&](float start, float midi, float dur, float amp) {
        s.Note({.start = start,
                .duration = dur,
                .freq = Hz(midi),
                .amp = amp,
                .wave = Wave::Saw,
                .attack = 0.025f,
                .decay = 0.25f,
                .sustain = 0.75f,
                .release = std::min(0.4f, dur * 0.4f),
                .vibratoHz = 5,
                .vibratoDepth = dur > 0.5f ? 0.12f : 0,
                .lowpassHz = 2200});
    };
    for (int i = 0; i < 3; ++i) brass(0.13f * float(i), 67, 0.11f, 0.3f);
    for (float m : {60.0f, 64.0f, 67.0f, 72.0f}) brass(0.4f, m, 1.35f, 0.22f);
    s.Note(Bell(0.4f, 84, 0.3f, 1.2f));
    s.Noise({.start = 0.4f,
             .duration = 0.8f,
             .amp = 0.06f,
             .attack = 0.002f,
             .release = 0.75f,
             .highpassHz = 5000,
             .seed = 29});
    s.Kick(0.4f, 0.5f, 70);
    s.Echo(0.16f, 0.3f, 0.25f);
    s.Normalize(0.7f);
    return s.Take("finish");
}

// Eight seconds of a bright pop loop (120 beats a minute, C G Am F), rendered as a loop: every tail
// rings into the start, so the seam cannot be heard.
eng::AudioClip Music(float seconds) {
    constexpr float kBeat = 0.5f, kBar = 4 * kBeat;
    Synth s(seconds, kRate, true);           // four bars
    const float roots[] = {48, 43, 45, 41};  // C3 G2 A2 F2
    const float chords[][3] = {{64, 67, 72}, {62, 67, 71}, {64, 69, 72}, {65, 69, 72}};
    const int arp[] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int bar = 0; bar < 4; ++bar) {
        const float t0 = kBar * float(bar);
        for (float m : chords[bar])
            for (float detune : {-0.06f, 0.06f})
                s.Note({.start = t0,
                        .duration = kBar + 0.2f,
                        .freq = Hz(m + detune),
                        .amp = 0.035f,
                        .wave = Wave::Saw,
                        .attack = 0.25f,
                        .decay = 0.6f,
                        .sustain = 0.6f,
                        .release = 0.35f,
                        .lowpassHz = 1100});
        for (int e = 0; e < 8; ++e) {
            const float t = t0 + kBeat * 0.5f * float(e);
            const float bass = roots[bar] + 12 + ((e == 3 || e == 7) ? 12 : 0);
            s.Note({.start = t,
                    .duration = 0.22f,
                    .freq = Hz(bass),
                    .amp = e % 2 ? 0.16f : 0.22f,
                    .wave = Wave::Triangle,
                    .attack = 0.004f,
                    .decay = 0.12f,
                    .sustain = 0.4f,
                    .release = 0.06f,
                    .lowpassHz = 900});
            s.Pluck(t, Hz(chords[bar][arp[e]] + 12), 0.18f, 0.4f, 0.55f);
            // Hats on the off-beats, kick on 1 and 3, clap on 2 and 4.
            if (e % 2)
                s.Noise({.start = t,
                         .duration = 0.05f,
                         .amp = 0.07f,
                         .attack = 0.001f,
                         .release = 0.04f,
                         .highpassHz = 7000,
                         .seed = uint32_t(bar * 8 + e + 1)});
            if (e == 0 || e == 4) s.Kick(t, 0.45f, 58);
            if (e == 2 || e == 6)
                s.Noise({.start = t,
                         .duration = 0.14f,
                         .amp = 0.18f,
                         .attack = 0.002f,
                         .release = 0.12f,
                         .lowpassHz = 4000,
                         .highpassHz = 900,
                         .seed = uint32_t(100 + bar * 8 + e)});
        }
    }
    s.Normalize(0.5f);
    return s.Take("music");
}

}  // namespace

namespace {

// How each sound is made and how long it is (so a stand-in of its length can play where nothing is
// heard, without making it).
struct Maker {
    const char* name;
    float seconds;
    eng::AudioClip (*make)(float seconds);
};

// The short cues, in a fixed order.
constexpr Maker kCues[] = {
    {"tap", 0.07f, Tap},          {"click", 0.08f, Click},          {"gate_good", 0.75f, GateGood},
    {"gate_bad", 0.75f, GateBad}, {"cheer", 1.5f, Cheer},           {"boo", 1.2f, Boo},
    {"tier_up", 1.3f, TierUp},    {"hacker_hit", 0.55f, HackerHit}, {"slide", 0.7f, Slide},
    {"pickup", 0.4f, Pickup},     {"finish", 2.0f, Finish},
};
constexpr Maker kMusic = {"music", 8.0f, Music};  // four bars at 120 beats a minute

void RegisterLazily(const Maker& m) {
    eng::Audio::RegisterLazy(m.name, Synth::Frames(m.seconds, kRate), [m] { return m.make(m.seconds); });
}

}  // namespace

std::vector<eng::AudioClip> GameSounds::Make() {
    std::vector<eng::AudioClip> clips;
    for (const Maker& m : kCues) clips.push_back(m.make(m.seconds));
    clips.push_back(kMusic.make(kMusic.seconds));
    return clips;
}

std::vector<GameSounds::Length> GameSounds::Lengths() {
    std::vector<Length> lengths;
    for (const Maker& m : kCues) lengths.push_back({m.name, Synth::Frames(m.seconds, kRate)});
    lengths.push_back({kMusic.name, Synth::Frames(kMusic.seconds, kRate)});
    return lengths;
}

void GameSounds::Register() {
    if (eng::Audio::Has("tap")) return;
    for (const Maker& m : kCues) RegisterLazily(m);
}

void GameSounds::RegisterMusic() {
    if (!eng::Audio::Has("music")) RegisterLazily(kMusic);
}

}  // namespace game
