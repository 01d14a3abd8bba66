#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using eng::Audio;
using eng::AudioBus;

namespace {

class AudioService : public ::testing::Test {
protected:
    // Not owned: the device is handed to Audio, and this pointer serves only to inspect it until
    // TearDown resets the service.
    eng::NullAudioDevice* device = nullptr;
    std::vector<nlohmann::json> events;

    void SetUp() override {
        Audio::Reset();
        auto d = std::make_unique<eng::NullAudioDevice>(Audio::kSampleRate);
        // Taken before the move, which leaves d empty.
        device = d.get();
        Audio::UseDevice(std::move(d));
        eng::Events::SetSink(
            [this](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
        Audio::Register(Clip("beep", 1000));
        Audio::Register(Clip("music", 4410));
    }
    // The sink captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override {
        eng::Events::ClearSink();
        Audio::Reset();
    }
    static std::shared_ptr<const eng::AudioClip> Clip(const std::string& name, size_t n) {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = name;
        c->sampleRate = Audio::kSampleRate;
        // A constant level makes the mixed peak a simple sum of volumes.
        c->samples.assign(n, 0.25f);
        return c;
    }
};

}  // namespace

TEST_F(AudioService, NullDeviceRecordsWhatStartsAndStreamsIt) {
    Audio::Play("beep");
    eng::VoiceId music = Audio::PlayLoop("music", 0.5f);
    ASSERT_EQ(device->records().size(), 2u);
    EXPECT_EQ(device->records()[0].name, "beep");
    EXPECT_EQ(device->records()[1].bus, AudioBus::Music);
    EXPECT_TRUE(device->records()[1].loop);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["type"], "sound");
    EXPECT_EQ(events[0]["name"], "beep");
    EXPECT_EQ(events[0]["bus"], "sfx");
    // The key is left out for a one-shot rather than written as false.
    EXPECT_FALSE(events[0].contains("loop"));
    EXPECT_EQ(events[1]["loop"], true);

    // Frames of 1/60 s take 735 samples each: the one-shot (1000 samples) is over after two.
    Audio::Update(1.0f / 60);
    EXPECT_EQ(Audio::mixer().activeVoices(), 2);
    Audio::Update(1.0f / 60);
    EXPECT_EQ(Audio::mixer().activeVoices(), 1);
    EXPECT_EQ(device->mixedSamples(), 1470u);
    // The beep at full volume plus the music at half: 0.25 * 1 + 0.25 * 0.5 = 0.375.
    EXPECT_NEAR(device->peak(), 0.25f + 0.125f, 1e-4f);
    EXPECT_TRUE(Audio::IsPlaying(music));
}

TEST_F(AudioService, RefusedSoundsAreNeitherRecordedNorStreamed) {
    int warnings = 0;
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view) {
        if (level == eng::LogLevel::Warning) ++warnings;
    });
    EXPECT_FALSE(Audio::Play("nothing"));
    EXPECT_FALSE(Audio::Play("nothing"));
    // Play uses the Sfx bus unless told otherwise, so the next beep is refused while the same clip
    // on the Ui bus starts. A refusal by a disabled bus logs no warning.
    Audio::SetBusEnabled(AudioBus::Sfx, false);
    EXPECT_FALSE(Audio::Play("beep"));
    EXPECT_TRUE(Audio::Play("beep", 1, AudioBus::Ui));
    // The listener refers to a local variable, so it must not outlive this test.
    eng::Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);  // one warning per unknown name
    EXPECT_EQ(device->started(), 1u);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AudioService, FollowsTheWorldsPauseAndHiddenState) {
    // Audio::Update is not given a world, so it has to find this one by itself.
    eng::World world;
    Audio::Update(0);
    EXPECT_FALSE(Audio::mixer().paused());
    // Stopped game time pauses the mixer but does not mute it; pausing the application mutes it.
    world.clock().timeScale = 0;
    Audio::Update(0);
    EXPECT_TRUE(Audio::mixer().paused());
    EXPECT_FALSE(Audio::mixer().muted());
    world.SetApplicationPaused(true);
    Audio::Update(0);
    EXPECT_TRUE(Audio::mixer().muted());
    // Both states are put back first, so the mute below can come only from the hidden flag.
    world.SetApplicationPaused(false);
    world.clock().timeScale = 1;
    Audio::Update(0, true);  // a minimised window
    EXPECT_TRUE(Audio::mixer().muted());
    EXPECT_FALSE(Audio::mixer().paused());
}

namespace {

// A device that is heard (as a sound card is), counting what it is asked to pump.
class HeardDevice final : public eng::AudioDevice {
public:
    void Pump(eng::Mixer& mixer, float seconds) override {
        std::vector<float> out(size_t(seconds * Audio::kSampleRate));
        mixer.Mix(out.data(), int(out.size()));
        for (float s : out) peak = std::max(peak, s);
    }
    std::string State() const override { return "running"; }
    std::string Describe() const override { return "test"; }
    float peak = 0;
};

}  // namespace

TEST_F(AudioService, LazyClipsAreMadeWhenFirstHeardAndNeverOnTheNullDevice) {
    int made = 0;
    auto make = [&made] {
        ++made;
        eng::AudioClip c;
        c.name = "chime";
        c.samples.assign(1000, 0.5f);
        return c;
    };
    // Nothing is heard: a silent stand-in of the clip's length plays, ends and is recorded as the clip.
    Audio::RegisterLazy("chime", 1000, make);
    EXPECT_TRUE(Audio::Has("chime"));
    EXPECT_TRUE(Audio::Play("chime"));
    EXPECT_EQ(device->records().back().name, "chime");
    Audio::Update(1.0f / 60);
    EXPECT_EQ(Audio::mixer().activeVoices(), 1) << "735 of its 1000 samples so far";
    Audio::Update(1.0f / 60);
    EXPECT_EQ(Audio::mixer().activeVoices(), 0);
    EXPECT_EQ(Audio::mixer().mixedBlocks(), 0u) << "silence is not mixed";
    EXPECT_EQ(made, 0);

    // Heard: made once, on the first play, and mixed.
    auto heard = std::make_unique<HeardDevice>();
    HeardDevice* card = heard.get();
    Audio::UseDevice(std::move(heard));
    EXPECT_TRUE(Audio::Play("chime"));
    EXPECT_TRUE(Audio::Play("chime"));
    EXPECT_EQ(made, 1);
    Audio::Update(1.0f / 60);
    EXPECT_GT(card->peak, 0.5f) << "two voices of 0.5";
    // Find makes a lazy clip too.
    Audio::RegisterLazy("other", 10, make);
    EXPECT_NE(Audio::Find("other"), nullptr);
    EXPECT_EQ(made, 2);

    // Where sounds are heard, waiting clips are made one a frame, from the frame after their
    // registration, before anything plays them.
    Audio::RegisterLazy("a", 10, make);
    Audio::RegisterLazy("b", 10, make);
    Audio::Update(1.0f / 60);
    EXPECT_EQ(made, 2) << "not in the frame that registered them";
    Audio::Update(1.0f / 60);
    EXPECT_EQ(made, 3);
    Audio::Update(1.0f / 60);
    EXPECT_EQ(made, 4);
    Audio::Update(1.0f / 60);
    EXPECT_EQ(made, 4);
}
