// The game's sound and haptic cues: what each moment of the event stream plays and shakes, the
// crowd's answer held by a pause, and the click of a pressed switch.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/main/A.h"
#include "game/main/ExtensionData.h"
#include "game/main/SpineFixture.h"
#include "game/platform/PlayerSettings.h"
#include "game/platform/PlayerSettingsPanel.h"
#include "game/platform/SoundCues.h"
#include "game/platform/Vib.h"

namespace {

// Scene with one cue component playing into a null audio device, which records each started sound
// instead of playing it. Heard and Shaken each read from their own cursor, so a check sees only
// what happened since the previous call of the same method.
class SoundCuesTest : public spinetest::SpineTest {
protected:
    SoundCuesTest() {
        eng::Audio::Reset();
        auto d = std::make_unique<eng::NullAudioDevice>(eng::Audio::kSampleRate);
        // The raw pointer is taken before the move, because Audio owns the device afterwards. It
        // is good only until Audio is reset or given another device.
        device = d.get();
        eng::Audio::UseDevice(std::move(d));
        cues = &eng::SceneObject::Create("Cues").AddComponent<game::SoundCues>();
        // This frame lets the component wake, so a test begins with the music start still unread;
        // tests that don't care about it call Heard first.
        Frames(1);
    }
    ~SoundCuesTest() override { eng::Audio::Reset(); }

    /// The sounds started since the last call, by name.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (size_t i = seen; i < device->records().size(); ++i) names.push_back(device->records()[i].name);
        seen = device->records().size();
        return names;
    }
    /// The "vibrate" events since the last call, as "ms N" or "pattern a,b".
    std::vector<std::string> Shaken() {
        // The cursor runs over the whole event stream and skips other types, then moves to the
        // end. An event {"pattern": [20, 20]} comes out as "pattern 20,20", one with "ms" 15 as
        // "ms 15".
        std::vector<std::string> out;
        for (size_t i = shaken; i < events.size(); ++i) {
            const auto& e = events[i];
            if (e["type"] != "vibrate") continue;
            if (e.contains("ms")) {
                out.push_back("ms " + std::to_string(e["ms"].get<int>()));
            } else {
                std::string p;
                for (const auto& d : e["pattern"]) p += (p.empty() ? "" : ",") + std::to_string(d.get<int>());
                out.push_back("pattern " + p);
            }
        }
        shaken = events.size();
        return out;
    }

    eng::NullAudioDevice* device = nullptr;
    game::SoundCues* cues = nullptr;
    // The two cursors count different things: seen indexes the device's records, shaken the
    // fixture's events.
    size_t seen = 0, shaken = 0;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SoundCuesTest, WakingMakesTheSoundsAndStartsTheMusicOnce) {
    EXPECT_EQ(Heard(), Names{"music"});
    // Index 0 is the music because it is the first sound the new device received.
    EXPECT_TRUE(device->records()[0].loop);
    eng::SceneObject::Create("Again").AddComponent<game::SoundCues>();  // the next level's canvas
    Frames(1);
    EXPECT_TRUE(Heard().empty()) << "the loop plays on, it does not start twice";
    for (const char* name : {"tap", "click", "gate_good", "gate_bad", "cheer", "boo", "tier_up", "hacker_hit",
                             "slide", "pickup", "finish"})
        EXPECT_NE(eng::Audio::Find(name), nullptr) << name;
}

TEST_F(SoundCuesTest, EachMomentOfTheStreamHasItsSoundAndHaptic) {
    Heard();
    struct Case {
        const char* type;
        nlohmann::json fields;
        Names sounds;
        Names haptics;
    };
    // The rows run in order on one component, so tier 0 arrives as a drop from tier 1. An empty
    // list means that the event must stay silent or still, not that it is left unchecked.
    const Case cases[] = {
        {"gate", {{"good", true}}, {"gate_good"}, {"pattern 20,20"}},
        {"gate", {{"good", false}}, {"gate_bad"}, {"pattern 10,10"}},
        {"tier", {{"tier", 1}}, {"tier_up"}, {"ms 15"}},
        {"tier", {{"tier", 0}}, {}, {}},  // a tier lost is no fanfare
        {"hacker", {{"phase", "start"}}, {"hacker_hit"}, {"pattern 20,20,20"}},
        {"hacker", {{"phase", "end"}}, {}, {}},
        {"zone", {{"zone", "Ice"}, {"action", "enter"}}, {"slide"}, {}},
        {"zone", {{"zone", "Budreh"}, {"action", "enter"}}, {}, {}},
        {"pickup", {{"item", "Hat"}}, {"pickup"}, {}},
        {"state", {{"state", "Playing"}, {"from", "Starting"}}, {"tap"}, {}},
        {"state", {{"state", "LevelCompleted"}, {"from", "Playing"}}, {"finish"}, {"ms 20"}},
        {"state", {{"state", "GameOver"}, {"from", "Playing"}}, {"boo"}, {}},
        {"followers", {{"followers", 10}}, {}, {}},
    };
    for (const Case& c : cases) {
        eng::Events::Emit(c.type, c.fields);
        // No frame runs between the event and this check, so a cue has to answer inside Emit. The
        // crowd's delayed answer to the gate rows cannot show up here for the same reason.
        EXPECT_EQ(Heard(), c.sounds) << c.type << " " << c.fields.dump();
        EXPECT_EQ(Shaken(), c.haptics) << c.type << " " << c.fields.dump();
    }
}

TEST_F(SoundCuesTest, TheCrowdAnswersAGateAfterItsDelayAndAPauseHoldsIt) {
    Heard();
    eng::Events::Emit("gate", {{"good", true}});
    EXPECT_EQ(Heard(), Names{"gate_good"});
    // With the time scale at 0 the 60 frames pass without game time, so a delay counted in real
    // time or in frames would let the cheer through.
    eng::Time::timeScale(0);
    Frames(60);
    EXPECT_TRUE(Heard().empty());
    eng::Time::timeScale(1);
    // The delay in seconds becomes frames at 60 a second. The cast cuts off a fraction, and the
    // two extra frames make up for that: a delay of 0.5 would give 32 frames.
    Frames(int(cues->crowdDelay * 60) + 2);
    EXPECT_EQ(Heard(), Names{"cheer"});
    // Sounds are stream events too, after the moment that caused them.
    std::vector<nlohmann::json> sounds = Of("sound");
    // Has to stop the test when it fails, because size() - 2 below is unsigned and would wrap
    // round with fewer than two entries.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2]["name"], "gate_good");
    EXPECT_EQ(sounds.back()["name"], "cheer");
}

TEST_F(SoundCuesTest, SwitchesStopTheirSoundsAndVibrationOffSilencesOnlyThePatterns) {
    Heard();
    game::PlayerSettings::SetSound(false);
    game::PlayerSettings::SetVibration(false);
    eng::Events::Emit("gate", {{"good", true}});
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(Shaken().empty());
    game::A::Vibrate(int64_t(40));  // a vibration by duration is not a setting's business
    EXPECT_EQ(Shaken(), Names{"ms 40"});
    // The fallback passed is 1, so reading 0 proves that the switch was really stored.
    EXPECT_EQ(eng::Prefs::GetInt("IsSound", 1), 0);
    EXPECT_FALSE(game::ExtensionData::B(game::Data::IsVibration));

    game::PlayerSettings::SetMusic(false);
    EXPECT_FALSE(eng::Audio::BusEnabled(eng::AudioBus::Music));
    // With the loop stopped, only a fresh start can put another "music" record on the device,
    // which is what the check below looks for.
    eng::Audio::mixer().StopBus(eng::AudioBus::Music);
    game::PlayerSettings::SetMusic(true);
    EXPECT_EQ(Heard(), Names{"music"}) << "music switched back on starts the loop again";
}

TEST(PlayerSettingsStore, SwitchesSurviveARestart) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's file.
    const fs::path path =
        fs::temp_directory_path() / ("sr-player-settings-" + std::to_string(::getpid()) + ".json");
    fs::remove(path);
    {
        eng::World world;
        eng::Prefs::UseFile(path.string());
        game::PlayerSettings::SetSound(false);
        game::PlayerSettings::SetMusic(true);
        game::PlayerSettings::SetVibration(false);
        // Writes the values out before the store is swapped, so that the second half has a file to
        // read back.
        eng::Prefs::Save();
    }
    eng::Prefs::UseMemory();
    // Leaves the live sound switch opposite to the file's value, so the false expected below can
    // only come from the file.
    game::PlayerSettings::SetSound(true);  // another store in between
    eng::Prefs::UseFile(path.string());
    // Changing the store does not count as applying it; this call carries the stored values over
    // to the audio buses and the vibration flag.
    game::PlayerSettings::Apply();
    EXPECT_FALSE(game::PlayerSettings::Sound());
    EXPECT_TRUE(game::PlayerSettings::Music());
    EXPECT_FALSE(game::PlayerSettings::Vibration());
    // The one sound switch governs two buses, Sfx and Ui, while music has its own.
    EXPECT_FALSE(eng::Audio::BusEnabled(eng::AudioBus::Sfx));
    EXPECT_FALSE(eng::Audio::BusEnabled(eng::AudioBus::Ui));
    EXPECT_TRUE(eng::Audio::BusEnabled(eng::AudioBus::Music));
    EXPECT_FALSE(game::GameController::IsVibration);
    // Buses, preferences and the vibration flag are static and would carry this test's values into
    // later ones.
    eng::Prefs::UseMemory();
    eng::Audio::Reset();
    game::GameController::IsVibration = true;
    fs::remove(path);
}

/// The menu's switches, on a screen canvas at one canvas unit per pixel.
class PlayerSettingsPanelTest : public SoundCuesTest {
protected:
    PlayerSettingsPanelTest() {
        eng::Screen::SetSize(1080, 1920);
        eng::Screen::SetSafeArea({0, 0, 1080, 1920});
        auto& canvas = eng::SceneObject::Create("Canvas");
        canvas.AddComponent<eng::RectTransform>();
        canvas.AddComponent<eng::Canvas>();
        panel = eng::Instantiate(eng::Resources::Require("UI/PlayerSettings"), &canvas.transform())
                    .GetComponent<game::PlayerSettingsPanel>();
        Frames(2);
        // Drops the music start, so the first click is the only sound the test sees.
        Heard();
    }
    // Press and release fall in separate frames so that the UI system sees both. The toggle's
    // world position serves directly as the pointer position, because a canvas unit is a pixel
    // here.
    void Click(eng::Toggle& t) {
        eng::Vector3 p = t.transform().TransformPoint({0, 0, 0});
        eng::Input::InjectPointer(true, {p.x, p.y});
        Frames(1);
        eng::Input::InjectPointer(false, {p.x, p.y});
        Frames(1);
    }
    // As a member it is built before the constructor body, so the UI system already exists when
    // the canvas and panel are created and the first frames run.
    eng::UiSystem ui;
    game::PlayerSettingsPanel* panel = nullptr;
};

TEST_F(PlayerSettingsPanelTest, ASwitchShowsTheStoredValueAndAPressStoresAndAppliesIt) {
    ASSERT_TRUE(panel);
    // The checks below dereference these pointers, so a template that lacks a switch must end the
    // test here.
    ASSERT_TRUE(panel->sound && panel->music && panel->vibration);
    EXPECT_TRUE(panel->vibration->isOn);
    EXPECT_EQ(panel->vibrationLabel->text, "VIBRATION ON");

    Click(*panel->music);
    EXPECT_EQ(Heard(), Names{"click"});
    EXPECT_FALSE(panel->music->isOn);
    EXPECT_EQ(panel->musicLabel->text, "MUSIC OFF");
    EXPECT_EQ(eng::Prefs::GetInt("IsMusic", 1), 0);
    EXPECT_FALSE(eng::Audio::BusEnabled(eng::AudioBus::Music));

    Click(*panel->sound);
    // Order matters inside the press: the click has to start before the switch turns the sound
    // off, or this list would be empty.
    EXPECT_EQ(Heard(), Names{"click"}) << "the press is heard, then the sound goes off";
    EXPECT_EQ(panel->soundLabel->text, "SOUND OFF");
    EXPECT_FALSE(eng::Audio::BusEnabled(eng::AudioBus::Sfx));

    Click(*panel->vibration);
    EXPECT_TRUE(Heard().empty()) << "sound off: no clicks";
    EXPECT_FALSE(game::GameController::IsVibration);
    // The presses happen while the game waits in Starting, so they must not pass through the UI
    // and begin play.
    EXPECT_EQ(game::GameController::State, game::GameState::Starting) << "a press on a switch starts no run";
}
