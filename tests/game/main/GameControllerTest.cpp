#include "game/main/GameController.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/main/ExtensionData.h"
#include "game/main/SpineFixture.h"
#include "game/ui/CanvasController.h"
#include "game/ui/GameOver.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"

namespace {

using game::Data;
using game::ExtensionData;
using game::GameController;
using game::GameState;

/// A scene with the two services and the result screens (screens wait 0 unless a test says otherwise).
class GameControllerTest : public spinetest::SpineTest {
protected:
    // The controllers and screens are wired before the first frame. Tests reach the screens
    // through the canvas controller, which is also where one of them removes a screen.
    GameControllerTest() {
        game::Analytics::Initialize();
        gc = &eng::SceneObject::Create("GameController").AddComponent<GameController>();
        auto& canvas = eng::SceneObject::Create("Canvas");
        cc = &canvas.AddComponent<game::CanvasController>();
        cc->gameOverComplete = Screen<game::GameOver>("GameOverComplete", canvas);
        cc->gameOverUnCompleted = Screen<game::GameOver>("GameOverUnCompleted", canvas);
        cc->newBest = Screen<game::NewBest>("NewBest", canvas);
        auto* lc = Screen<game::LevelCompleted>("LevelCompleted", canvas);
        lc->time = 0;
        cc->levelCompleted = lc;
    }
    // Creates the object under the parent and returns its new component, which belongs to the
    // scene and not to the caller.
    template <class T>
    T* Screen(const char* name, eng::SceneObject& parent) {
        return &eng::SceneObject::Create(name, &parent.transform()).AddComponent<T>();
    }
    /// First frame, then a press: the run is Playing.
    void StartPlaying() {
        // The frame must come before the tap because it loads the store, so tests write their
        // preferences before calling this and change the statics after it. A failed ASSERT leaves
        // only this helper, not the calling test.
        Frames(1);
        Tap();
        ASSERT_EQ(GameController::State, GameState::Playing);
    }
    bool Shown(const eng::Component* c) { return c->gameObject().activeSelf(); }

    GameController* gc = nullptr;
    game::CanvasController* cc = nullptr;
};

TEST_F(GameControllerTest, FirstFrameLoadsTheStoreAndStartsInStarting) {
    eng::Prefs::SetInt("Level", 4);
    eng::Prefs::SetInt("Followers", 1200);
    eng::Prefs::SetFloat("Score", 3.5f);
    // A leftover state from an earlier run, which the first frame must replace with Starting.
    GameController::State = GameState::GameOver;
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_EQ(GameController::Level, 4);
    EXPECT_EQ(GameController::Followers, 1200);
    EXPECT_EQ(GameController::Score, 3.5f);
    EXPECT_EQ(GameController::Kills, 0);
    EXPECT_EQ(GameController::Life, 1);
    EXPECT_EQ(GameController::GameTime, 120);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
}

TEST_F(GameControllerTest, FirstInstallSendsTheLevelZeroPairOnceThenOnlyTheLevelStart) {
    // The stored level is 7, yet the level zero pair is still sent, because it depends on its own
    // LevelZero flag and not on the level.
    eng::Prefs::SetInt("Level", 7);
    Frames(1);
    EXPECT_EQ(Progression(),
              (std::vector<std::string>{"Start level_00000", "Complete level_00000", "Start level_00007"}));
    EXPECT_EQ(eng::Prefs::GetInt("LevelZero"), 1);
    // Drops the events of the first start so that the second check sees only what the repeated
    // call sends.
    events.clear();
    gc->OnGameStarted();
    EXPECT_EQ(Progression(), (std::vector<std::string>{"Start level_00007"}));
}

TEST(GameControllerNames, LevelNamesHaveAtLeastFiveDigits) {
    // Short numbers are padded with zeros to five digits, and longer ones are kept whole and not
    // cut.
    EXPECT_EQ(GameController::LevelName(7), "level_00007");
    EXPECT_EQ(GameController::LevelName(123456), "level_123456");
}

TEST_F(GameControllerTest, PressStartsPlayUnlessOnlyTheStartButtonMay) {
    gc->isStartButton = true;
    Frames(1);
    Tap();
    EXPECT_EQ(GameController::State, GameState::Starting);
    // Changed after the first frame on purpose: the flag is read at the press, so it takes effect
    // straight away.
    gc->isStartButton = false;
    Tap();
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(Of("state").back()["from"], "Starting");
}

TEST_F(GameControllerTest, PlayRaisesOnGameStartWithTheControllerAsSender) {
    GameController* sender = nullptr;
    // The subscriber receives the controller by reference; its address is kept to compare with the
    // original.
    gc->OnGameStart.push_back([&](GameController& s) { sender = &s; });
    StartPlaying();
    EXPECT_EQ(sender, gc);
}

// Templates and services are copied field by field: every setting goes with the copy, the subscribers
// stay with the original's scene.
TEST_F(GameControllerTest, ACopyHasEverySettingAndNoSubscribers) {
    // The settings are changed before copying so that a field left at its default in the copy
    // would show up as a difference.
    gc->isStartButton = true;
    gc->gameTime = 30;
    gc->LbgBotCol = eng::Color::white();
    gc->followType = game::FollowType::HudPointer;
    gc->botCols = {eng::Color::white()};
    gc->version = "2.5";
    gc->screenshotName = "shot";
    int raised = 0;
    gc->OnGameStart.push_back([&](GameController&) { ++raised; });
    GameController* copy = eng::Instantiate(gc->gameObject()).GetComponent<GameController>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, gc);
    // Walks the registered fields and compares their written form, so a newly registered setting
    // is covered without touching this test.
    for (const eng::FieldInfo& f : gc->typeInfo()->fields) EXPECT_EQ(f.write(*copy), f.write(*gc)) << f.name;
    EXPECT_TRUE(copy->OnGameStart.empty());
    // The copy plays first and must not reach the original's subscriber. Only the original's own
    // Play raises the count to 1.
    copy->Play();
    EXPECT_EQ(raised, 0);
    gc->Play();
    EXPECT_EQ(raised, 1);
}

TEST_F(GameControllerTest, GameOverStoresLossKeepsLevelAndFollowersAndEndsOnce) {
    eng::Prefs::SetInt("Level", 3);
    eng::Prefs::SetInt("Followers", 500);
    eng::Prefs::SetFloat("Score", 2);
    eng::Prefs::SetFloat("Best", 10000);
    StartPlaying();
    GameController::Followers = 900;  // the run's score: what it gained (this fixture has no runner: 900)
    gc->GameOver(false);
    gc->GameOver(true);
    gc->LevelCompleted();
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_FALSE(ExtensionData::B(Data::IsWin));
    EXPECT_EQ(ExtensionData::F(Data::Score), 0);
    EXPECT_EQ(ExtensionData::I(Data::Level), 3);
    EXPECT_EQ(ExtensionData::I(Data::Followers), 500);
    EXPECT_EQ(ExtensionData::F(Data::Best), 10000) << "not beaten";
    EXPECT_EQ(Progression().back(), "Fail level_00003 900");
    Frames(2);
    EXPECT_TRUE(Shown(cc->gameOverUnCompleted.get()));
    EXPECT_FALSE(Shown(cc->gameOverComplete.get()));
}

TEST_F(GameControllerTest, BeatingTheBestShowsOnlyNewBestOrTheGameOverWithTheNewBest) {
    for (bool isNewBest : {true, false}) {
        SCOPED_TRACE(isNewBest);
        eng::Prefs::DeleteAll();
        eng::Prefs::SetFloat("Best", 5);
        gc->isNewBest = isNewBest;
        GameController::State = GameState::Starting;
        gc->Start();
        gc->Play();
        GameController::Followers = 8;  // the run's score is its gain
        gc->GameOver(true);
        Frames(2);
        EXPECT_EQ(ExtensionData::F(Data::Best), 8);
        EXPECT_EQ(Shown(cc->newBest.get()), isNewBest);
        EXPECT_EQ(Shown(cc->gameOverComplete.get()), !isNewBest);
        cc->newBest->gameObject().SetActive(false);
        cc->gameOverComplete->gameObject().SetActive(false);
    }
}

TEST_F(GameControllerTest, LevelCompletedStoresTheNextLevelButKeepsTheCompletedOneInMemory) {
    eng::Prefs::SetInt("Level", 2);
    eng::Prefs::SetFloat("Score", 4);
    StartPlaying();
    GameController::Followers = 350;
    gc->LevelCompleted();
    // Comes after the level was completed and must not turn the win into a loss.
    gc->GameOver(true);
    EXPECT_EQ(GameController::State, GameState::LevelCompleted);
    EXPECT_TRUE(ExtensionData::B(Data::IsWin));
    EXPECT_EQ(ExtensionData::I(Data::Level), 3);
    // The store moves on to 3 while memory stays at 2, so the event below still names the level
    // that was just played. Unlike after a game over, the stored score is kept.
    EXPECT_EQ(GameController::Level, 2);
    EXPECT_EQ(ExtensionData::F(Data::Score), 4);
    EXPECT_EQ(Progression().back(), "Complete level_00002 4");
    EXPECT_EQ(ExtensionData::I(Data::Followers), 350) << "stored with the next level";
    Frames(2);
    EXPECT_TRUE(Shown(cc->levelCompleted.get()));
    EXPECT_EQ(ExtensionData::I(Data::Followers), 350);
}

TEST_F(GameControllerTest, WithoutALevelCompletedScreenTheFollowersAreNotStored) {
    eng::Prefs::SetInt("Level", 2);
    eng::Prefs::SetInt("Followers", 100);
    // The followers are stored only when this screen is wired. Without it the next level is still
    // stored, but the total stays at 100.
    cc->levelCompleted = nullptr;
    StartPlaying();
    GameController::Followers = 350;
    gc->LevelCompleted();
    Frames(2);
    EXPECT_EQ(ExtensionData::I(Data::Level), 3);
    EXPECT_EQ(ExtensionData::I(Data::Followers), 100);
}

TEST_F(GameControllerTest, QuittingMidRunStoresScoreZeroAndRestoresTime) {
    eng::Prefs::SetFloat("Score", 6);
    StartPlaying();
    // Stops the clock as a pause would, so the check after shutdown shows that normal speed is
    // restored on quitting.
    eng::Time::timeScale(0);
    world.Shutdown();
    EXPECT_EQ(ExtensionData::F(Data::Score), 0);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

/// The same scene with the store in a file of its own, which the tests read back from disk.
class GameControllerFileTest : public GameControllerTest {
protected:
    GameControllerFileTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~GameControllerFileTest() override {
        // The store leaves the file before the folder is deleted, so it does not keep using a path
        // that is gone.
        eng::Prefs::UseMemory();
        std::filesystem::remove_all(dir);
    }
    /// The store as a kill at this moment would leave it.
    nlohmann::json OnDisk() const {
        // Parsing without exceptions turns a missing or half-written file into a value that is not
        // an object, which the caller can test for.
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The process id and the test name keep the folder apart from those of other tests and of test
    // processes running at the same time.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sr-gc-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string path = (dir / "prefs.json").string();
};

TEST_F(GameControllerFileTest, TheFileNeverHoldsTheNextLevelWithTheOldFollowers) {
    // The store moves to the file before the level and followers are set, so the run loads exactly
    // these values from it.
    eng::Prefs::UseFile(path);
    eng::Prefs::SetInt("Level", 2);
    eng::Prefs::SetInt("Followers", 100);
    // The long wait leaves 90 frames between completing the level and showing the screen, the span
    // in which the two values could come apart on disk.
    gc->levelCompletedWaitTime = 1.5f;
    StartPlaying();
    ASSERT_EQ(OnDisk()["Level"], 2);
    GameController::Followers = 350;  // the level's gains
    gc->LevelCompleted();
    int framesWithTheNextLevel = 0;
    for (int frame = 1; frame <= 150; ++frame) {  // past the screen's wait of 90 frames
        Frames(1);
        const nlohmann::json stored = OnDisk();
        ASSERT_TRUE(stored.is_object()) << "frame " << frame;
        // Only two contents are allowed on any frame: level 3 with 350 followers, or level 2 with
        // 100. Any mix of the two fails.
        if (stored["Level"] == 3) {
            ++framesWithTheNextLevel;
            EXPECT_EQ(stored["Followers"], 350) << "frame " << frame;
        } else {
            EXPECT_EQ(stored["Level"], 2) << "frame " << frame;
            EXPECT_EQ(stored["Followers"], 100) << "frame " << frame;
        }
    }
    EXPECT_TRUE(Shown(cc->levelCompleted.get()));
    // All 150 frames must count, so the new level has to be on disk by the first frame after
    // completion and stay there.
    EXPECT_EQ(framesWithTheNextLevel, 150) << "the completed level is stored in its own frame";
}

TEST_F(GameControllerFileTest, StoredNumbersOutOfRangeArePlayedAsTheDefaultAndSaturate) {
    struct Case {
        // The stored numbers are kept as text so that the table can hold values that fit no int.
        const char* level;
        const char* followers;
        const char* score;
        int played;         // GameController::Level
        int followersRead;  // GameController::Followers
        int storedNext;     // "Level" once the level is completed
        int reportedScore;  // the progression event's score
        int warnings;
    };
    // Levels below 1 or beyond int are played as 1, followers below 0 or beyond int count as 0,
    // and each such value gives one warning. The highest level does not wrap when it advances but
    // stays at 2147483647. The reported score drops its fraction, 2.5 becoming 2, and stops at the
    // limits of int without a warning. The lowest int is written as a subtraction because its
    // digits alone exceed the range of int.
    const Case cases[] = {
        {"5", "1200", "2.5", 5, 1200, 6, 2, 0},
        {"2147483647", "2147483647", "0", 2147483647, 2147483647, 2147483647, 0, 0},
        {"0", "0", "0", 1, 0, 2, 0, 1},
        {"-4", "0", "0", 1, 0, 2, 0, 1},
        {"-2147483648", "0", "0", 1, 0, 2, 0, 1},
        {"99999999999", "0", "0", 1, 0, 2, 0, 1},  // once narrowed to 1215752191
        {"3", "-20", "0", 3, 0, 4, 0, 1},
        {"3", "-2147483648", "0", 3, 0, 4, 0, 1},
        {"3", "4294967296", "0", 3, 0, 4, 0, 1},
        {"3", "0", "3e38", 3, 0, 4, 2147483647, 0},
        {"3", "0", "-3e38", 3, 0, 4, -2147483647 - 1, 0},
    };
    Frames(1);  // the services' own first frames; each case below starts a run by hand
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Level ") + c.level + ", Followers " + c.followers + ", Score " + c.score);
        {
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the store opens it. LevelZero is set to 1 so that the case does not count as
            // a first install.
            std::ofstream(path) << "{\"Level\": " << c.level << ", \"Followers\": " << c.followers
                                << ", \"Score\": " << c.score << ", \"LevelZero\": 1}";
        }
        eng::Prefs::UseFile(path);
        int warnings = 0;
        // The listener refers to a counter local to this pass, so it has to be removed before the
        // pass ends.
        const int listener = eng::Log::AddListener(
            [&](eng::LogLevel l, std::string_view) { warnings += l == eng::LogLevel::Warning; });
        events.clear();
        GameController::State = GameState::Starting;
        gc->Start();
        EXPECT_EQ(GameController::Level, c.played);
        EXPECT_EQ(GameController::Followers, c.followersRead);
        gc->Play();
        gc->LevelCompleted();
        Frames(2);
        eng::Log::RemoveListener(listener);
        EXPECT_EQ(OnDisk()["Level"], c.storedNext);
        EXPECT_EQ(OnDisk()["Followers"], c.followersRead);
        EXPECT_EQ(Progression().back(),
                  "Complete " + GameController::LevelName(c.played) + " " + std::to_string(c.reportedScore));
        EXPECT_EQ(warnings, c.warnings);
        // Hides the panel so that each case starts without the screen of the one before.
        cc->levelCompleted->gameObject().SetActive(false);
    }
}

/// A plain record (not a scene object) whose field is debounced: it is shared, and the wait holds it
/// weakly.
struct Knob {
    // Both the value and its time start at 0, so an early or wrong application is easy to see.
    VarTime<int> level{0, 0};
};

/// Whether VarTime::Set can debounce a field of o (a plain record by reference cannot: nothing would
/// tell the wait that it was freed).
template <class O>
concept Debounceable = requires(O o, VarTime<int> v) {
    v.Set(o, &Knob::level, 1, 1.0f);
};
static_assert(Debounceable<std::shared_ptr<Knob>>);
static_assert(!Debounceable<Knob&>, "a plain record by reference would be written after it is freed");

TEST_F(GameControllerTest, VarTimeSetKeepsOnlyTheLastOfABurst) {
    Frames(1);
    auto knob = std::make_shared<Knob>();
    const VarTime<int> unchanged = knob->level;
    knob->level.Set(knob, &Knob::level, 5, 1.0f);
    Frames(30);  // 0.5 s later
    knob->level.Set(knob, &Knob::level, 9, 1.0f);
    EXPECT_EQ(knob->level.value, 0);
    Frames(36);  // 1.1 s after the first call: it must not apply
    EXPECT_EQ(knob->level.value, 0);
    Frames(36);  // 1.1 s after the second call
    EXPECT_EQ(knob->level.value, 9);
    EXPECT_NEAR(knob->level.time, eng::Time::time(), 0.5f);
    EXPECT_EQ(unchanged.value, 0);
}

// A record freed before the wait ends is not written (nor kept alive by the wait).
TEST_F(GameControllerTest, VarTimeSetOnARecordFreedDuringTheWaitWritesNothing) {
    Frames(1);
    auto knob = std::make_shared<Knob>();
    std::weak_ptr<Knob> watch = knob;
    knob->level.Set(knob, &Knob::level, 5, 1.0f);
    knob.reset();
    EXPECT_TRUE(watch.expired()) << "the wait keeps the record alive";
    Frames(90);  // past the wait: the write would land in freed memory
    auto again = std::make_shared<Knob>();
    again->level.Set(again, &Knob::level, 7, 0.5f);
    Frames(60);
    EXPECT_EQ(again->level.value, 7);
}

TEST(VarTimeRecord, ConstructAndSet) {
    // This test has no fixture, so it creates the world that drives the clock itself.
    eng::World world;
    VarTime<int> v(5, 2.5f);
    EXPECT_EQ(v.value, 5);
    EXPECT_EQ(v.time, 2.5f);
    for (int i = 0; i < 600; ++i) world.Frame(1.0f / 60);
    v.Set(7);
    EXPECT_EQ(v.value, 7);
    // 600 frames of 1/60 s make 10 s. The call without a delay applies at once and replaces the
    // initial time of 2.5 with the current one; the tolerance absorbs rounding in the summed
    // steps.
    EXPECT_NEAR(v.time, 10, 1e-3);
}

}  // namespace
