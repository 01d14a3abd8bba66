/*
 * Drives the platform layer from a scene fixture: remote configuration at boot, the loading text,
 * vibration, the social SDK and progression analytics. Boot puts the initializer and the A/B
 * holder on one object, and the tests then advance frames and compare loaded scenes, the A/B value
 * and log lines. A configuration has to be written before those frames run, since the boot decides
 * from it on the first one. Much of the state is static (the vibrator listener, the SDK's
 * activation count, the analytics file), so the tests reset what they rely on or change.
 */
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/main/A.h"
#include "game/main/SpineFixture.h"
#include "game/platform/ABTestManager.h"
#include "game/platform/Initializer.h"
#include "game/platform/LoadingScreen.h"
#include "game/platform/SocialSdk.h"
#include "game/platform/SocialSdkInitializer.h"
#include "game/platform/Vib.h"
#include "game/platform/Vibrator.h"

namespace {

class PlatformTest : public spinetest::SpineTest {
protected:
    PlatformTest() {
        // The callback captures this and appends to logs, so it may not outlive the fixture; the
        // kept id lets the destructor remove it.
        logListener =
            eng::Log::AddListener([this](eng::LogLevel, std::string_view m) { logs.emplace_back(m); });
    }
    ~PlatformTest() override {
        eng::Log::RemoveListener(logListener);
        // The vibration test's listener captures a local vector by reference. That vector is gone
        // once the test body ends, so the listener must not reach the next test.
        game::Vibrator::SetListener(nullptr);
        std::remove(configPath.c_str());
    }
    void WriteConfig(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the whole JSON is on disk
        // before the path is handed over.
        std::ofstream(configPath) << json;
        game::RunOptions::remoteConfigFile = configPath;
    }
    game::ABTestManager& Boot() {
        auto& o = eng::SceneObject::Create("Boot");
        o.AddComponent<game::Initializer>();
        return o.AddComponent<game::ABTestManager>();
    }
    // Matches a whole line, not a part of one, so expected texts must agree to the letter, "True"
    // with its capital included.
    bool Logged(const std::string& line) const {
        for (const auto& l : logs)
            if (l == line) return true;
        return false;
    }

    std::string configPath = ::testing::TempDir() + "spine_remote_config.json";
    std::vector<std::string> logs;
    int logListener = 0;
};

TEST_F(PlatformTest, ReadyConfigurationLoadsMainOnTheFirstFrameWithItsAbValue) {
    WriteConfig(R"({"ab_test_key": "blue"})");
    auto& ab = Boot();
    Frames(1);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(ab.TestABVariable, "blue");
    EXPECT_TRUE(Logged("AB:TestABVariable: blue"));
    EXPECT_TRUE(Logged("Initializer: remote config ready: True"));
}

TEST_F(PlatformTest, WithoutConfigurationBootWaitsTwoSecondsAndUsesTheDefault) {
    auto& ab = Boot();
    // At 60 frames a second, 119 frames are 1.98 s, just short of the two-second wait. The two
    // frames after that make 121, or 2.02 s, so the test does not depend on which side of the
    // limit frame 120 falls.
    Frames(119);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(ab.TestABVariable, "");
    Frames(2);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(ab.TestABVariable, "default");
    EXPECT_TRUE(Logged("Initializer: remote config ready: False"));
}

TEST_F(PlatformTest, ConfigurationWithoutTheKeyGivesTheDefault) {
    WriteConfig(R"({"other": 1})");
    auto& ab = Boot();
    // One frame is enough here: a configuration that is present but lacks the key ends the wait at
    // once, unlike having no configuration.
    Frames(1);
    EXPECT_EQ(ab.TestABVariable, "default");
}

TEST_F(PlatformTest, SecondAbHolderDestroysItselfAndTheFirstSurvivesLoads) {
    auto& first = eng::SceneObject::Create("A").AddComponent<game::ABTestManager>();
    auto& second = eng::SceneObject::Create("B").AddComponent<game::ABTestManager>();
    // The id is taken while the object still exists; after the frame the reference second is
    // dangling and only the id may be used.
    const eng::ObjectId secondId = second.gameObject().id();
    Frames(1);
    EXPECT_EQ(game::ABTestManager::Instance(), &first);
    EXPECT_FALSE(eng::Object::Resolve(secondId));
    world.LoadScene("Main");
    Frames(1);
    EXPECT_EQ(game::ABTestManager::Instance(), &first);
}

TEST_F(PlatformTest, LoadingTextPulsesWithGameTime) {
    auto& o = eng::SceneObject::Create("Loading");
    auto& text = o.AddComponent<eng::Text>();
    o.AddComponent<game::LoadingScreen>();
    // Alpha is a triangle wave with a period of two seconds: up to 1 over 60 frames, back to 0
    // over the next 60. The frame numbers count from the start, so the loop advances by the
    // difference, 30 each time.
    const std::pair<int, float> cases[] = {{30, 0.5f}, {60, 1}, {90, 0.5f}, {120, 0}};
    int done = 0;
    for (auto [frame, alpha] : cases) {
        Frames(frame - done);
        done = frame;
        EXPECT_NEAR(text.color.a, alpha, 1e-3) << frame;
    }
}

TEST_F(PlatformTest, VibrationByKindFollowsTheSettingByDurationAlways) {
    std::vector<std::string> calls;
    game::Vibrator::SetListener([&](const std::string& c) { calls.push_back(c); });
    game::GameController::IsVibration = false;
    game::A::Vibrate(game::Vib::Heavy);
    EXPECT_TRUE(calls.empty());
    // The int64_t argument picks the overload by duration, which gets through although the setting
    // is still off.
    game::A::Vibrate(int64_t(20));
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate 20"}));
    calls.clear();
    game::GameController::IsVibration = true;
    for (game::Vib v : {game::Vib::Success, game::Vib::Warning, game::Vib::Error, game::Vib::Light,
                        game::Vib::Medium, game::Vib::Heavy})
        game::A::Vibrate(v);
    EXPECT_EQ(calls, (std::vector<std::string>{"pattern 20,20", "pattern 10,10", "pattern 20,20,20",
                                               "vibrate 10", "vibrate 15", "vibrate 20"}));
}

TEST_F(PlatformTest, SocialSdkActivatesTheAppOrLogsTheFailure) {
    game::SocialSdk::Reset();
    eng::SceneObject::Create("Sdk").AddComponent<game::SocialSdkInitializer>();
    EXPECT_EQ(game::SocialSdk::activations(), 1);
    eng::SceneObject::Create("Sdk2").AddComponent<game::SocialSdkInitializer>();
    // The count adds up over components, and each one activates as it is added, without a frame in
    // between.
    EXPECT_EQ(game::SocialSdk::activations(), 2);
    game::SocialSdk::ShowOwnScreen(false);
    // Hiding the game stops game time through the time scale, and showing it again brings the
    // scale back to 1.
    EXPECT_EQ(eng::Time::timeScale(), 0);
    game::SocialSdk::ShowOwnScreen(true);
    EXPECT_EQ(eng::Time::timeScale(), 1);

    // Reset(true) zeroes the count and makes the next initialization fail, so the third component
    // logs an error and activates nothing.
    game::SocialSdk::Reset(true);
    eng::SceneObject::Create("Sdk3").AddComponent<game::SocialSdkInitializer>();
    EXPECT_EQ(game::SocialSdk::activations(), 0);
    EXPECT_TRUE(Logged("SocialSdkInitializer: failed to initialize the social SDK"));
}

TEST_F(PlatformTest, ProgressionEventsGoToTheFileAndTheStream) {
    const std::string file = ::testing::TempDir() + "spine_analytics.jsonl";
    // Lines left by an earlier run would otherwise be read as this run's events.
    std::remove(file.c_str());
    game::Analytics::UseFile(file);
    game::Analytics::Progression(game::ProgressionStatus::Start, "level_00001");  // before start: dropped
    game::Analytics::Initialize();
    game::Analytics::Progression(game::ProgressionStatus::Start, "level_00001");
    game::Analytics::Progression(game::ProgressionStatus::Fail, "level_00001", 3);
    std::ifstream in(file);
    std::string a, b, extra;
    std::getline(in, a);
    std::getline(in, b);
    // A failed third read proves that the event sent before Initialize left no line.
    EXPECT_FALSE(std::getline(in, extra));
    // Comparing parsed JSON ignores key order but not extra keys, so a start without a score must
    // not write a score field.
    EXPECT_EQ(nlohmann::json::parse(a), (nlohmann::json{{"status", "Start"}, {"name", "level_00001"}}));
    EXPECT_EQ(nlohmann::json::parse(b),
              (nlohmann::json{{"status", "Fail"}, {"name", "level_00001"}, {"score", 3}}));
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start level_00001", "Fail level_00001 3"}));
    game::Analytics::UseFile("");
    std::remove(file.c_str());
}

}  // namespace
