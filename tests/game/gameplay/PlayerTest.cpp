#include "game/gameplay/Player.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/level/LevelSpawner.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Player;

TEST(ShortNumber, RoundsToTheTenthShownAndDropsZero) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{-5, "0"},
                 {0, "0"},
                 {1, "1"},
                 {950, "950"},
                 {999, "999"},
                 {1000, "1k"},
                 {1049, "1k"},
                 {1050, "1.1k"},
                 {1500, "1.5k"},
                 {12345, "12.3k"},
                 {589999, "590k"},
                 {599949, "599.9k"},
                 {599950, "600k"},
                 {999949, "999.9k"},
                 {999950, "1m"},
                 {1000000, "1m"},
                 {1199999, "1.2m"},
                 {2500000, "2.5m"},
                 {999949999, "999.9m"},
                 {999950000, "1b"},
                 {1000000000, "1b"},
                 {2147483647, "2.1b"}};
    for (const Case& c : cases) EXPECT_EQ(Player::ShortNumber(c.n), c.text) << c.n;
}

namespace {

class PlayerFollowers : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
        player = root.GetComponentInChildren<Player>();
        // The player writes into whatever MainText points at, so a plain Text made here lets the
        // tests read the counter.
        counter = &eng::SceneObject::Create("Counter").AddComponent<eng::Text>();
        player->MainText = counter;
        Frames(2);  // the game controller (made on demand) starts on the second frame
    }
    // Each pop-up is a child of the spawner's adding object, so the child count is the number of
    // pop-ups.
    int PopUps() { return game::LevelSpawner::Instance().adding->transform().childCount(); }
    Player* player = nullptr;
    eng::Text* counter = nullptr;
};

}  // namespace

TEST_F(PlayerFollowers, GainsShowAPopUpAndMoveBothFigures) {
    game::GameController::Followers = 1200000;
    player->SetFollowers(200000);
    EXPECT_EQ(player->Followers, 200000);
    EXPECT_EQ(game::GameController::Followers, 1400000);
    EXPECT_EQ(counter->text, "1.4m") << "the counter shows the whole follower count";
    ASSERT_EQ(PopUps(), 1);
    eng::Transform* pop = game::LevelSpawner::Instance().adding->transform().GetChild(0);
    EXPECT_EQ(pop->GetChild(0)->gameObject().GetComponent<eng::TextMesh>()->text, "+200k");
}

TEST_F(PlayerFollowers, LossesAndZeroShowNoPopUpAndTheTotalNeverGoesNegative) {
    game::GameController::Followers = 100000;
    player->SetFollowers(0);
    player->SetFollowers(-600000);
    EXPECT_EQ(PopUps(), 0);
    EXPECT_EQ(player->Followers, -600000) << "the running count keeps its negative value";
    EXPECT_EQ(game::GameController::Followers, 0);
    EXPECT_EQ(counter->text, "0");
    // From here the figures differ: the running count goes from -600000 to -400000, while the
    // total starts again from 0 and reaches 200000. The part of the loss that went below zero is
    // not owed.
    player->SetFollowers(200000);
    EXPECT_EQ(player->Followers, -400000);
    EXPECT_EQ(game::GameController::Followers, 200000);
}

TEST_F(PlayerFollowers, BoundedLossesTakeWhatIsLeftOfTheTotal) {
    // The loss is capped by the total before it is applied, so the running count falls by the same
    // capped amount: with 50000 left, a loss of 100000 takes 50000 from both figures. Passed
    // straight to SetFollowers, it would take the full 100000 from the running count.
    struct Case {
        int total, loss, runningAfter, totalAfter;
    } cases[] = {{300000, 100000, -100000, 200000},  // enough followers: the whole loss
                 {100000, 100000, -100000, 0},       // exactly the loss: all of it, down to zero
                 {50000, 100000, -50000, 0},         // not enough: what is left
                 {0, 5000, 0, 0}};
    for (const Case& c : cases) {
        player->Followers = 0;
        game::GameController::Followers = c.total;
        game::PlayerCollissionController::TakeBoundedLoss(*player, c.loss);
        EXPECT_EQ(player->Followers, c.runningAfter) << c.total << " - " << c.loss;
        EXPECT_EQ(game::GameController::Followers, c.totalAfter) << c.total << " - " << c.loss;
    }
}

TEST_F(PlayerFollowers, FallingBelowZeroEndsThePlayingRunOnce) {
    game::GameController::State = game::GameState::Playing;
    // At y = -0.5 the runner is already below the limit, so one frame is enough to end the run.
    player->transform().position({0, -0.5f, 300});  // beyond the track
    Frames(1);
    EXPECT_EQ(game::GameController::State, game::GameState::GameOver);
    EXPECT_EQ(player->animationController->currentMethodName, "Angry");
}

TEST_F(PlayerFollowers, AfterTheGameOverTheRunnerStopsAndPassesNoGate) {
    game::GameController::Followers = 300000;
    game::GameController::State = game::GameState::Playing;
    Seconds(0.5f);  // running at full speed
    // Unless the run is still going here, the checks after GameOver would prove nothing.
    ASSERT_EQ(game::GameController::State, game::GameState::Playing);
    game::GameController::Instance().GameOver(true);
    // Copied right after GameOver, so that any movement from then on shows as a difference.
    const eng::Vector3 stopped = player->transform().position();
    // A gate pair just ahead: a runner still sliding on would reach it within a fifth of a second.
    eng::SceneObject& gate = eng::Instantiate(eng::Resources::Require("Collectable/GateGroup"),
                                              {0, 0, stopped.z + 1.5f}, eng::Quaternion::identity());
    gate.name("GreenDoor");  // the spawner's name for a pair with its good gate on the right
    eng::Ref<eng::SceneObject> pair(&gate);
    Seconds(1);
    // Half a second of running shows in the tolerance: a last 0.3 may pass, but another second at
    // 10 units per second would not.
    EXPECT_NEAR(player->transform().position().z, stopped.z, 0.3f) << "the runner slid on";
    EXPECT_NEAR(player->transform().position().x, stopped.x, 0.3f);
    EXPECT_TRUE(pair) << "the gate pair was taken after the game over";
    EXPECT_EQ(game::GameController::Followers, 300000);
    EXPECT_EQ(player->Followers, 0);
}

TEST_F(PlayerFollowers, ContactsCountOnlyWhileTheRunIsPlaying) {
    // The same gate right on the runner: taken while playing, ignored on the result screens.
    for (game::GameState state : {game::GameState::GameOver, game::GameState::LevelCompleted,
                                  game::GameState::Starting, game::GameState::Playing}) {
        // Playing comes last in the list, so the gate it takes cannot disturb the states checked
        // before it.
        game::GameController::Followers = 300000;
        player->Followers = 0;
        game::GameController::State = state;
        // The gate goes to the runner's present z, as the runner may have moved since the previous
        // state.
        eng::Vector3 at = player->transform().position();
        eng::SceneObject& gate = eng::Instantiate(eng::Resources::Require("Collectable/GateGroup"),
                                                  {0, 0, at.z}, eng::Quaternion::identity());
        gate.name("GreenDoor");
        eng::Ref<eng::SceneObject> pair(&gate);
        // Three frames leave room for a physics step, since some frames run none.
        Frames(3);
        bool playing = state == game::GameState::Playing;
        // A gate that is taken destroys the whole pair, which turns the reference false.
        EXPECT_EQ(bool(pair), !playing) << game::GameStateName(state);
        EXPECT_EQ(game::GameController::Followers != 300000, playing) << game::GameStateName(state);
        // An ignored pair would still lie on the runner in the next state and could be taken
        // there, so it is destroyed and a frame is run.
        if (pair) eng::Destroy(*pair);
        Frames(1);
    }
}
