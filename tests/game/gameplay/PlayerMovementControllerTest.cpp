#include "game/gameplay/PlayerMovementController.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/gameplay/GameWorld.h"

using game::PlayerMovementController;

TEST(DragShift, FollowsTheSidewaysMovementInProportion) {
    const float w = 1000, gain = 1.5f;  // unit = 2 px, one unit moves the target 0.03
    struct Case {
        eng::Vector3 from, to;
        float shift;
    } cases[] = {
        {{100, 100, 0}, {102, 100, 0}, 1 * 0.02f * gain},     // one unit
        {{100, 100, 0}, {101, 100, 0}, 0.5f * 0.02f * gain},  // half a unit counts as half
        {{100, 100, 0}, {110, 100, 0}, 5 * 0.02f * gain},
        {{100, 100, 0}, {90, 100, 0}, -5 * 0.02f * gain},     // dragging left
        {{100, 100, 0}, {100, 160, 0}, 0},                    // purely vertical
        {{100, 100, 0}, {112, 140, 0}, 6 * 0.02f * gain},     // a thumb's arc: only x counts
        {{100, 100, 0}, {1100, 100, 0}, 500 * 0.02f * gain},  // a full-width swipe: 15 units
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PlayerMovementController::DragShift(c.from, c.to, w, gain), c.shift, 1e-5f)
            << c.to.x << "," << c.to.y;
}

TEST(DragShift, ASlowDragMovesAsFarAsAFastOne) {
    // 30 px dragged a third of a pixel at a time (a slow thumb) against in one step.
    const float w = 540, gain = 1.5f;
    float slow = 0;
    for (int i = 0; i < 90; ++i)
        slow += PlayerMovementController::DragShift({100 + i / 3.0f, 300, 0}, {100 + (i + 1) / 3.0f, 300, 0},
                                                    w, gain);
    float fast = PlayerMovementController::DragShift({100, 300, 0}, {130, 300, 0}, w, gain);
    EXPECT_NEAR(slow, fast, 1e-4f);
    EXPECT_NEAR(fast, 30 / (w / 500) * 0.02f * gain, 1e-5f);  // 0.83 units
}

TEST(StraightenYaw, SettlesAt359FromTheLeftAnd1FromTheRight) {
    // Each call turns by one degree the short way towards facing forward: 90 falls to 89 and 200
    // climbs to 201. The yaw comes to rest at 1 or 359 and not at 0.
    EXPECT_FLOAT_EQ(PlayerMovementController::StraightenYaw(90), 89);
    EXPECT_FLOAT_EQ(PlayerMovementController::StraightenYaw(200), 201);
    EXPECT_FLOAT_EQ(PlayerMovementController::StraightenYaw(359), 359);
    EXPECT_FLOAT_EQ(PlayerMovementController::StraightenYaw(1), 1) << "0 is set to 1 in the same step";
    EXPECT_FLOAT_EQ(PlayerMovementController::StraightenYaw(0), 1);
}

namespace {

class Runner : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& o = eng::Instantiate(eng::Resources::Require("Player/Runner"));
        o.transform().position({0, 0.5f, 0});
        pmc = o.GetComponent<PlayerMovementController>();
        body = o.GetComponent<eng::Rigidbody>();
        // SetUp lays no floor, so with gravity the runner would drop from its height of 0.5.
        body->useGravity(false);
        Frames(2);  // the game controller (made on demand) sets Starting on its first frame
        game::GameController::State = game::GameState::Playing;
    }
    // One frame with the pointer at x (pressing first when asked).
    void PointerFrame(float x, bool press = false) {
        if (press)
            eng::Input::InjectPointer(true, {x, 900});
        else
            eng::Input::InjectPointerMove({x, 900});
        Frames(2);  // at 60 frames per second some frames run no physics step
    }
    PlayerMovementController* pmc = nullptr;
    eng::Rigidbody* body = nullptr;
};

}  // namespace

TEST_F(Runner, TheTargetNeverLeavesTheTrackAndTheRunnerEasesTowardsIt) {
    // The pointer sweeps right, fully left and right again; however the moves add up, the target
    // must stop at the track's edge, x = 7.
    PointerFrame(500, true);
    Frames(2);
    PointerFrame(999);
    PointerFrame(0);
    PointerFrame(999);
    EXPECT_FLOAT_EQ(pmc->shiftDest, 7);
    float before = pmc->transform().position().x;
    Frames(2);
    float after = pmc->transform().position().x;
    EXPECT_GT(after, before);
    EXPECT_LE(after, 7.0f);
    eng::Input::InjectPointer(false, {999, 900});
    Frames(60);
    EXPECT_NEAR(pmc->transform().position().x, 7, 0.01f) << "the target stays when the finger lifts";
}

TEST_F(Runner, ASteeringLockKeepsHeadingAndTargetButNotTheForwardRun) {
    pmc->HorizontalContolAble = false;
    PointerFrame(500, true);
    Frames(2);
    PointerFrame(900);
    Frames(2);
    EXPECT_FLOAT_EQ(pmc->shiftDest, 0);
    EXPECT_NEAR(pmc->transform().eulerAngles().y, 0, 1e-3f);
    // At the normal speed of 50 this is 50 * 0.02 * 10 = 10 units per second.
    EXPECT_NEAR(body->velocity().z, pmc->speed * 0.02f * 10, 1e-4f);
}

TEST_F(Runner, AfterTheLevelTheRunnerGlidesToTheFinishSpotAndStops) {
    // The runner starts 35 units short of the finish at z = 235 and 6 off the centre, so the glide
    // has to correct both axes.
    pmc->transform().position({6, 0.5f, 200});
    pmc->speed = 0.3f;
    game::GameController::State = game::GameState::LevelCompleted;
    Frames(2);
    EXPECT_FLOAT_EQ(pmc->speed, 0) << "below 0.5 the speed drops to 0 in one step";
    // The flag tells that the finish spot is reached, not that the speed is 0, so it must still be
    // false here.
    EXPECT_FALSE(pmc->IsFinishPos);
    Seconds(6);
    EXPECT_TRUE(pmc->IsFinishPos);
    EXPECT_NEAR(pmc->transform().position().z, 235, 1.5f);
    EXPECT_NEAR(pmc->transform().position().x, 0, 0.3f);
}
