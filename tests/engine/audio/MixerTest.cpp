#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

using eng::AudioBus;
using eng::AudioClip;
using eng::Mixer;

namespace {

constexpr int kRate = 8000;  // a small rate keeps the buffers short; the glide is 8 ms = 64 samples

std::shared_ptr<const AudioClip> Constant(float value, size_t n) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = kRate;
    c->samples.assign(n, value);
    return c;
}

// Sample i holds i / n: the output tells which position a voice is at.
std::shared_ptr<const AudioClip> Ramp(size_t n) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = kRate;
    for (size_t i = 0; i < n; ++i) c->samples.push_back(float(i) / float(n) * 0.5f);
    return c;
}

std::vector<float> MixOut(Mixer& m, int frames) {
    std::vector<float> out(size_t(frames), 99.0f);
    m.Mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, SumsVoicesAtTheirVolumesAndEndsOneShots) {
    Mixer m(kRate);
    m.Play(Constant(0.5f, 100), 0.5f, AudioBus::Sfx, false);
    m.Play(Constant(-0.2f, 50), 1.0f, AudioBus::Ui, false);
    std::vector<float> out = MixOut(m, 300);
    EXPECT_FLOAT_EQ(out[0], 0.25f - 0.2f);
    EXPECT_FLOAT_EQ(out[49], 0.05f);
    EXPECT_FLOAT_EQ(out[50], 0.25f);
    EXPECT_FLOAT_EQ(out[99], 0.25f);
    EXPECT_FLOAT_EQ(out[100], 0.0f);
    EXPECT_FLOAT_EQ(out[299], 0.0f);
    EXPECT_EQ(m.activeVoices(), 0);
}

TEST(Mixer, LimiterKeepsOverlappingSoundsInsideFullScale) {
    Mixer m(kRate);
    for (int i = 0; i < Mixer::kVoices; ++i) m.Play(Constant(1.0f, 400), 1.0f, AudioBus::Sfx, false);
    std::vector<float> out = MixOut(m, 400);
    for (float s : out) EXPECT_LE(std::fabs(s), 1.0f);
    std::vector<int16_t> pcm(400);
    m.Play(Constant(0.7f, 400), 1.0f, AudioBus::Sfx, false);
    m.Play(Constant(0.7f, 400), 1.0f, AudioBus::Sfx, false);
    m.Mix(pcm.data(), 400);
    // 1.4 is bent under full scale, not cut: below the top and well above the knee.
    EXPECT_LT(pcm[10], 32700);
    EXPECT_GT(pcm[10], int(0.8f * 32767));
    // Below the knee the limiter changes nothing; it is odd and monotonic.
    EXPECT_FLOAT_EQ(Mixer::Limit(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mixer::Limit(-1.3f), -Mixer::Limit(1.3f));
    EXPECT_LT(Mixer::Limit(0.9f), Mixer::Limit(1.1f));
}

TEST(Mixer, LoopWrapsWithoutASeam) {
    // Exactly five periods of a sine: looped, the output must be one unbroken sine.
    const size_t n = 400;
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = kRate;
    for (size_t i = 0; i < n; ++i) c->samples.push_back(0.5f * std::sin(2 * 3.14159265f * 5 * float(i) / n));
    Mixer m(kRate);
    eng::VoiceId id = m.Play(c, 1.0f, AudioBus::Music, true);
    std::vector<float> out = MixOut(m, int(3 * n + 7));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], c->samples[i % n], 1e-6f) << i;
    EXPECT_TRUE(m.IsPlaying(id));
    m.Stop(id);
    EXPECT_FALSE(m.IsPlaying(id));
}

TEST(Mixer, PauseHoldsEffectsAndMusicButNotTheInterface) {
    Mixer m(kRate);
    m.Play(Ramp(4000), 1.0f, AudioBus::Sfx, false);
    MixOut(m, 1000);
    m.SetPaused(true);
    std::vector<float> fading = MixOut(m, 200);
    EXPECT_GT(fading[0], 0.0f);                  // the fade starts where the sound was
    EXPECT_FLOAT_EQ(fading[199], 0.0f);          // and ends within the glide
    EXPECT_FLOAT_EQ(MixOut(m, 500)[499], 0.0f);  // held: silence, position kept
    m.Play(Constant(0.3f, 100), 1.0f, AudioBus::Ui, false);
    EXPECT_FLOAT_EQ(MixOut(m, 10)[5], 0.3f);  // a button still clicks in the pause menu
    MixOut(m, 200);
    m.SetPaused(false);
    std::vector<float> resumed = MixOut(m, 200);
    // The ramp goes on from where the fade held it (about 1000 + 64 samples in), not from where the
    // paused time would have taken it.
    const float expected = float(1000 + 64 + 199) / 4000 * 0.5f;
    EXPECT_NEAR(resumed[199], expected, 0.01f);
}

TEST(Mixer, MuteSilencesEveryBusAndSwitchedOffBusRefusesSounds) {
    Mixer m(kRate);
    m.SetMuted(true);
    m.Play(Constant(0.4f, 1000), 1.0f, AudioBus::Ui, false);
    EXPECT_FLOAT_EQ(MixOut(m, 300)[299], 0.0f);
    m.SetMuted(false);
    EXPECT_NEAR(MixOut(m, 100)[99], 0.4f, 1e-6f);

    m.SetBusEnabled(AudioBus::Sfx, false);
    EXPECT_FALSE(m.Play(Constant(0.4f, 10), 1.0f, AudioBus::Sfx, false));
    EXPECT_FALSE(m.Play(Constant(0.4f, 10), 0.0f, AudioBus::Ui, false));             // silent volume
    EXPECT_FALSE(m.Play(std::make_shared<AudioClip>(), 1.0f, AudioBus::Ui, false));  // empty clip
    EXPECT_FALSE(m.Play(Constant(0.4f, 10), std::nanf(""), AudioBus::Ui, false));

    // A volume that is not a number silences its bus rather than poisoning the stream.
    m.SetBusVolume(AudioBus::Ui, std::nanf(""));
    m.Play(Constant(0.4f, 1000), 1.0f, AudioBus::Ui, false);
    for (float s : MixOut(m, 200)) ASSERT_FALSE(std::isnan(s));
    EXPECT_FLOAT_EQ(MixOut(m, 10)[9], 0.0f);
}

TEST(Mixer, StealsTheOldestOneShotButNeverALoop) {
    Mixer m(kRate);
    eng::VoiceId loop = m.Play(Constant(0.01f, 100), 1.0f, AudioBus::Music, true);
    std::vector<eng::VoiceId> shots;
    for (int i = 1; i < Mixer::kVoices; ++i)
        shots.push_back(m.Play(Constant(0.01f, 100), 1, AudioBus::Sfx, false));
    eng::VoiceId extra = m.Play(Constant(0.01f, 100), 1.0f, AudioBus::Sfx, false);
    EXPECT_TRUE(extra);
    EXPECT_TRUE(m.IsPlaying(loop));
    EXPECT_FALSE(m.IsPlaying(shots.front()));
    EXPECT_TRUE(m.IsPlaying(shots.back()));
    EXPECT_EQ(m.activeVoices(), Mixer::kVoices);
}

TEST(Mixer, SilentMixerWritesSilenceWithoutMixing) {
    Mixer m(kRate);
    std::vector<float> out = MixOut(m, 1000);
    for (float s : out) EXPECT_EQ(s, 0.0f);
    EXPECT_TRUE(m.Silent());
    EXPECT_EQ(m.mixedBlocks(), 0u);

    // A short sound is mixed while it plays; once it is over, nothing is mixed again.
    m.Play(Constant(0.5f, 100), 1.0f, AudioBus::Sfx, false);
    EXPECT_FALSE(m.Silent());
    out = MixOut(m, 256);
    EXPECT_FLOAT_EQ(out[99], 0.5f);
    EXPECT_EQ(out[100], 0.0f);
    const uint64_t whileSounding = m.mixedBlocks();
    EXPECT_EQ(whileSounding, 1u);
    out = MixOut(m, 1000);
    for (float s : out) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(m.mixedBlocks(), whileSounding);

    // A level still gliding (the game paused) is not settled until its fade is over, even with no
    // voice; then the mixer is silent again.
    m.SetPaused(true);
    EXPECT_FALSE(m.Silent());
    MixOut(m, 256);
    EXPECT_TRUE(m.Silent());
    const uint64_t afterFade = m.mixedBlocks();
    MixOut(m, 1000);
    EXPECT_EQ(m.mixedBlocks(), afterFade);
}

TEST(Mixer, SettledAndGlidingVoicesGiveTheSameSamplesAsBefore) {
    // A loop at a settled level: every block is one gain, across the loop's seam.
    Mixer m(kRate);
    m.Play(Ramp(100), 0.5f, AudioBus::Music, true);
    m.SetBusVolume(AudioBus::Music, 0.8f);
    std::vector<float> out = MixOut(m, 600);
    // The first 13 samples glide from 1 down to 0.8 (1/64 a sample); from then on the level is 0.8.
    EXPECT_FLOAT_EQ(out[300], Ramp(100)->samples[0] * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(out[399], Ramp(100)->samples[99] * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(out[450], Ramp(100)->samples[50] * 0.5f * 0.8f);
    EXPECT_LT(out[5], Ramp(100)->samples[5] * 0.5f);
    EXPECT_GT(out[5], Ramp(100)->samples[5] * 0.5f * 0.8f);
}
