#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/main/ExtensionData.h"
#include "game/main/SpineFixture.h"
#include "game/social/FollowersShow.h"
#include "game/social/TextParentMoveMent.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/UIButton.h"

namespace {

using game::GameController;
using game::GameState;

/// Menu, HUD, pause panel and the result screens under a scripted 1/60 s clock.
class CanvasControllerTest : public spinetest::SpineTest {
protected:
    CanvasControllerTest() {
        game::Analytics::Initialize();
        gc = &eng::SceneObject::Create("GameController").AddComponent<GameController>();
        auto& canvas = eng::SceneObject::Create("Canvas");
        cc = &canvas.AddComponent<game::CanvasController>();
        cc->menu = &Child("Menu", canvas);
        cc->hud = &Child("Hud", canvas);
        cc->pause = &Child("Pause", canvas);
        cc->gameOverComplete = &Child("GameOverComplete", canvas).AddComponent<game::GameOver>();
        cc->gameOverUnCompleted = &Child("GameOverUnCompleted", canvas).AddComponent<game::GameOver>();
        auto& lc = Child("LevelCompleted", canvas).AddComponent<game::LevelCompleted>();
        lc.time = 0;
        cc->levelCompleted = &lc;
        cc->newFollowerCount = &Child("Gain", lc.gameObject()).AddComponent<eng::Text>();
    }
    eng::SceneObject& Child(const char* name, eng::SceneObject& parent) {
        return eng::SceneObject::Create(name, &parent.transform());
    }
    static bool On(const eng::Ref<eng::SceneObject>& o) { return o->activeSelf(); }
    template <class T>
    static bool On(const eng::Ref<T>& c) {
        return c->gameObject().activeSelf();
    }

    GameController* gc = nullptr;
    game::CanvasController* cc = nullptr;
};

TEST_F(CanvasControllerTest, MenuAtLoadHudAtPlay) {
    Frames(1);
    EXPECT_TRUE(On(cc->menu));
    EXPECT_FALSE(On(cc->hud));
    EXPECT_FALSE(On(cc->pause));
    EXPECT_FALSE(On(cc->gameOverComplete));
    EXPECT_FALSE(On(cc->levelCompleted));
    Tap();
    EXPECT_FALSE(On(cc->menu));
    EXPECT_TRUE(On(cc->hud));
}

TEST_F(CanvasControllerTest, GameOverScreenAppearsOnlyAfterItsWait) {
    gc->gameOverWaitTime = 1;
    Frames(1);
    Tap();
    gc->GameOver(false);
    Frames(54);  // 0.9 s
    EXPECT_FALSE(On(cc->gameOverUnCompleted));
    EXPECT_TRUE(On(cc->hud));
    Frames(8);
    EXPECT_TRUE(On(cc->gameOverUnCompleted));
    EXPECT_FALSE(On(cc->hud));
    EXPECT_EQ(Of("screen").back()["name"], "gameOverUnCompleted");
}

TEST_F(CanvasControllerTest, LevelCompletedScreenShowsTheGainAndStoresTheFollowers) {
    gc->levelCompletedWaitTime = 0.5f;
    Frames(1);
    Tap();
    GameController::Followers = 1500;
    gc->LevelCompleted();
    Frames(20);
    EXPECT_FALSE(On(cc->levelCompleted));
    EXPECT_EQ(cc->newFollowerCount->text, "");
    EXPECT_EQ(game::ExtensionData::I(game::Data::Followers), 1500) << "stored with the next level";
    Frames(20);
    EXPECT_TRUE(On(cc->levelCompleted));
    EXPECT_EQ(cc->newFollowerCount->text, "+1.5k") << "the net gain, with its sign";
    EXPECT_EQ(game::ExtensionData::I(game::Data::Followers), 1500);
    EXPECT_TRUE(loadedScenes.empty());  // the panel's own wait is 0 here: no automatic replay
}

TEST_F(CanvasControllerTest, PauseFreezesTimeAndAnyPressResumesTheRememberedState) {
    Frames(1);
    Tap();
    cc->Pause(0);
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Pause);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(On(cc->pause));
    Tap();  // Resume(0) on the press, applied on the next frame although game time stands still
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(On(cc->pause));
}

TEST_F(CanvasControllerTest, ASecondPauseWhilePausedChangesNothing) {
    Frames(1);
    Tap();
    // The pause tap, then the page hidden in the same frame: two pause requests before either ran.
    cc->Pause(0);
    world.SetApplicationPaused(true);
    cc->Pause(0);
    Frames(2);
    world.SetApplicationPaused(false);
    cc->Pause(0);  // and one more while paused
    Frames(2);
    EXPECT_EQ(GameController::State, GameState::Pause);
    Tap();
    EXPECT_EQ(GameController::State, GameState::Playing) << "resume returns to the run, not to Pause";
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(On(cc->pause));
    cc->Resume(0);  // a resume while running changes nothing either
    Frames(2);
    EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(CanvasControllerTest, PausingFromTheMenuReturnsToStarting) {
    gc->isPauseButton = true;
    Frames(1);
    cc->Pause(0);
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Pause);
    cc->Resume(0);
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Starting);
}

TEST_F(CanvasControllerTest, HidingTheAppPausesARunUntilThePlayerResumes) {
    Frames(1);
    world.SetApplicationPaused(true);
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Starting) << "the menu is not a run: nothing to pause";
    world.SetApplicationPaused(false);
    Tap();
    world.SetApplicationPaused(true);
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Pause);
    world.SetApplicationPaused(false);
    Frames(3);
    EXPECT_EQ(GameController::State, GameState::Pause) << "coming back does not resume by itself";
    Tap();
    EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(CanvasControllerTest, WithoutAPausePanelPauseChangesNothing) {
    eng::Destroy(*cc->pause);
    Frames(1);
    Tap();
    cc->Pause(0);
    Frames(2);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(CanvasControllerTest, TimeLimitEndsTheRunAsACompleteGameOverShowingZero) {
    auto& timeObj = Child("Time", *cc->hud);
    auto& label = timeObj.AddComponent<eng::Text>();
    auto& hudTime = timeObj.AddComponent<game::HudTime>();
    hudTime.txt = &label;
    cc->hudTime = &hudTime;
    gc->gameTime = 2;
    Frames(1);
    Tap();
    Frames(60);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(label.text, "00:00");  // 0.98 s left shows its whole seconds
    Frames(62);
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_EQ(label.text, "00:00");
    Frames(2);
    EXPECT_TRUE(On(cc->gameOverComplete));
}

TEST_F(CanvasControllerTest, WithoutATimeWidgetThereIsNoTimeLimit) {
    gc->gameTime = 1;
    Frames(1);
    Tap();
    Frames(200);
    EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(CanvasControllerTest, StartButtonStoresTheNameFromTheField) {
    gc->isStartButton = true;
    eng::Prefs::SetString("PlayerName", "Mia");
    auto& field = Child("PlayerName", *cc->menu).AddComponent<eng::InputField>();
    Frames(1);
    EXPECT_EQ(field.text, "Mia");
    EXPECT_EQ(GameController::PlayerName, "Mia");
    field.SetText("Ava");
    cc->Play();
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(game::ExtensionData::Str(game::Data::PlayerName), "Ava");
}

TEST_F(CanvasControllerTest, WithoutANameFieldThePreviousNameIsStoredUnchanged) {
    GameController::PlayerName = "Kim";
    Frames(1);
    cc->Play();
    EXPECT_EQ(GameController::PlayerName, "Kim");
    EXPECT_EQ(game::ExtensionData::Str(game::Data::PlayerName), "Kim");
}

TEST_F(CanvasControllerTest, ButtonsDispatchByType) {
    auto make = [&](game::UIButtonType type) {
        auto& o = Child("Button", *cc->hud);
        auto& b = o.AddComponent<eng::Button>();
        auto& ui = o.AddComponent<game::UIButton>();
        ui.type = type;
        b.onClick.push_back({eng::Ref<eng::Component>(&ui), "Click"});
        return &b;
    };
    Frames(1);
    Tap();
    make(game::UIButtonType::Pause)->Click();
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Pause);
    make(game::UIButtonType::Resume)->Click();
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Playing);
    make(game::UIButtonType::Settings)->Click();  // no settings panel in this scene
    Frames(1);
    EXPECT_EQ(GameController::State, GameState::Playing);
    eng::Time::timeScale(0.5f);
    make(game::UIButtonType::Replay)->Click();
    Frames(2);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main"}));
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace

/// The game's own canvas template.
class CanvasTemplate : public spinetest::SpineTest {};

TEST_F(CanvasTemplate, TheMenuKeepsTheCounterAndMeterOutOfSightButFindable) {
    eng::SceneObject::Create("GameController").AddComponent<GameController>();
    eng::SceneObject& canvas = eng::Instantiate(eng::Resources::Require("UI/Canvas"));
    Frames(1);
    auto drawn = [&](const char* name) {
        int on = 0, all = 0;
        for (eng::Graphic* g :
             canvas.transform().Find(name)->gameObject().GetComponentsInChildren<eng::Graphic>()) {
            ++all;
            on += g->enabled();
        }
        EXPECT_GT(all, 0) << name;
        return on;
    };
    EXPECT_EQ(drawn("Meter"), 0) << "the meter sits over the title on the menu";
    EXPECT_EQ(drawn("TextParent"), 0);
    EXPECT_NE(eng::FindObjectOfType<game::FollowersShow>(), nullptr) << "hidden, yet found by the rules";
    EXPECT_NE(eng::FindObjectOfType<game::TextParentMoveMent>(), nullptr);
    GameController::Instance().Play();
    Frames(1);
    EXPECT_GE(drawn("Meter"), 4) << "pill, bar, fill, tier name and count";
    EXPECT_GE(drawn("TextParent"), 3);
}

TEST_F(CanvasTemplate, TheGameOverCardShowsTheLevelAndTheSavedFollowersOverAHiddenMeter) {
    game::ExtensionData::Set(game::Data::Followers, 1240000);
    game::ExtensionData::Set(game::Data::Best, 1e9f);  // not beaten: the game-over card, not the new best
    GameController::Followers = 1240000;
    eng::SceneObject::Create("GameController").AddComponent<GameController>();
    eng::SceneObject& canvas = eng::Instantiate(eng::Resources::Require("UI/Canvas"));
    Frames(1);
    GameController::Instance().Play();
    Frames(1);
    GameController::Followers = 1450000;  // the run's gains, which the game over does not save
    GameController::Instance().GameOver(true);
    Frames(90);
    eng::Transform* screen = canvas.transform().Find("GameOverComplete");
    ASSERT_TRUE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->Find("Title")->gameObject().GetComponent<eng::Text>()->text, "GAME OVER");
    EXPECT_EQ(screen->Find("Level")->gameObject().GetComponent<eng::Text>()->text, "LEVEL 1");
    EXPECT_EQ(screen->Find("Followers")->gameObject().GetComponent<eng::Text>()->text, "1.2m");
    EXPECT_NE(screen->Find("Score")->gameObject().GetComponent<eng::Text>()->text.find("1450000"),
              std::string::npos)
        << "the score is what the run gained (this fixture has no runner: the whole total)";
    for (eng::Graphic* g :
         canvas.transform().Find("Meter")->gameObject().GetComponentsInChildren<eng::Graphic>())
        EXPECT_FALSE(g->enabled()) << g->gameObject().name() << " shows through the result card";
}

TEST_F(CanvasTemplate, TheMeterBarFollowsTheTierCount) {
    eng::SceneObject::Create("GameController").AddComponent<GameController>();
    eng::Instantiate(eng::Resources::Require("UI/Canvas"));
    Frames(1);
    auto* meter = eng::FindObjectOfType<game::FollowersShow>();
    ASSERT_NE(meter, nullptr);
    auto* slider = meter->transform().GetChild(0)->gameObject().GetComponent<eng::Slider>();
    ASSERT_NE(slider, nullptr) << "the meter's first child carries the slider its count drives";
    meter->SetFollower(500);
    EXPECT_FLOAT_EQ(slider->value, 500);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f) << "the bar spans the 0..1000 tier scale";
}
