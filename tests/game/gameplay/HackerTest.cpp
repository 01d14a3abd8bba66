/*
 * Checks the hackers' patrol and drain arithmetic as plain functions, then whole attacks in a
 * running world. On contact the hacker freezes the runner, takes a fixed number of followers once,
 * and then drains the meter frame by frame until its timer runs out, when it disables itself and
 * releases her. The attack tests share a fixture that places hackers ahead of the runner and
 * advances frames until one of them hits. Patrol and drain advance per frame, so the game state
 * has to hold them as well as the time scale.
 */
#include "game/gameplay/Hacker.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/social/FollowersShow.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Hacker;

// The two bounds behave differently. With speed 3, a step from 6 would reach 9, so it is cut to 7
// and steps back to 4 in that frame. A step from -5 would reach -8 and is cut to -7, where it
// rests until the next frame.
TEST(HackerPatrol, TurnsExactlyAtTheBoundsWhateverTheSpeed) {
    struct Case {
        float speed;
        std::vector<float> xs;  // positions after each step from x = 0
    } cases[] = {
        {3, {3, 6, 4, 1, -2, -5, -7, -4, -1, 2, 5, 4}},  // at 7 it turns and steps back in the same frame
        {2.5f, {2.5f, 5, 4.5f, 2, -0.5f, -3, -5.5f, -7, -4.5f}},
        {0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        float x = 0;
        bool left = false;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            x = Hacker::PatrolStep(x, c.speed, left);
            EXPECT_FLOAT_EQ(x, c.xs[i]) << "speed " << c.speed << " step " << i;
        }
    }
    // A speed that does not divide 7 in binary floating point still meets both bounds exactly.
    float x = 0, lowest = 0;
    bool left = false, turnedAtSeven = false;
    // 400 steps of 0.3 cover about 120 units, more than four round trips of 28.
    for (int i = 0; i < 400; ++i) {
        bool faced = false;
        bool wasLeft = left;
        x = Hacker::PatrolStep(x, 0.3f, left, &faced);
        // The turn at 7 shows in the flag, not in the position, because the turning frame already
        // returns a value below 7. The left bound is returned as it is, so the lowest position can
        // be checked directly.
        if (!wasLeft && left) turnedAtSeven = true;
        // The flag must be set in a frame that starts or ends heading left, which includes both
        // turning frames.
        EXPECT_EQ(faced, wasLeft || left) << "step " << i;
        lowest = std::min(lowest, x);
        ASSERT_LE(std::abs(x), 7.0f);
    }
    EXPECT_TRUE(turnedAtSeven);
    EXPECT_EQ(lowest, -7.0f);
}

// The duration is split into five equal steps, 0.6 s each for 3 s. At 1.5 s two steps are
// complete, giving 1 + 2 = 3. From the full duration onward the result stays at 6.
TEST(HackerDrain, StepsFromOneToFiveAndIsSixInTheEndingFrame) {
    struct Case {
        float timer, duration;
        int drain;
    } cases[] = {{0, 3, 1}, {0.59f, 3, 1}, {0.6f, 3, 2}, {1.5f, 3, 3}, {2.99f, 3, 5}, {3, 3, 6}, {7, 3, 6}};
    for (const Case& c : cases) EXPECT_EQ(Hacker::DrainAt(c.timer, c.duration), c.drain) << c.timer;
}

namespace {

// The runner of the game world at z = 0, running, with hackers of the test's own on a track of their own
// (the level's hackers stand 30 units and more ahead and are never reached).
class HackerAttack : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
        player = root.GetComponentInChildren<game::Player>();
        pcc = player->GetComponent<game::PlayerCollissionController>();
        pmc = player->GetComponent<game::PlayerMovementController>();
        meter = &eng::SceneObject::Create("Meter").AddComponent<game::FollowersShow>();
        track = &eng::SceneObject::Create("Track");
        Frames(2);
        game::GameController::Followers = 1000000;
        // A whole attack drains about 545, so 900 keeps the meter above zero. This count is
        // separate from Followers, which falls once on contact.
        meter->followersCount = 900;
        game::GameController::State = game::GameState::Playing;
    }
    Hacker& Place(const char* name, eng::Vector3 at) {
        eng::SceneObject& h = eng::Instantiate(eng::Resources::Require("Hacker"), at,
                                               eng::Quaternion::identity(), &track->transform());
        // Walking and standing hackers come from the same template and differ here by name alone,
        // so the name must be set before the first frame runs.
        h.name(name);
        return *h.GetComponent<Hacker>();
    }
    // Runs frames until the hacker attacks (at most two seconds).
    bool RunIntoIt(const Hacker& h) {
        // The limit turns a missed contact into a failed assertion instead of an endless loop.
        for (int i = 0; i < 120 && !h.Iscollided; ++i) Frames(1);
        return h.Iscollided;
    }
    static bool ColliderOn(const Hacker& h) { return h.GetComponent<eng::Collider>()->enabled(); }

    game::Player* player = nullptr;
    game::PlayerCollissionController* pcc = nullptr;
    game::PlayerMovementController* pmc = nullptr;
    game::FollowersShow* meter = nullptr;
    eng::SceneObject* track = nullptr;
};

}  // namespace

TEST_F(HackerAttack, FreezesTheRunnerDrainsTheMeterEachFrameAndReleasesHer) {
    Hacker& h = Place("StandingHacker", {0, 0, 5});
    ASSERT_TRUE(RunIntoIt(h));
    EXPECT_TRUE(pcc->HackerAttack);
    EXPECT_EQ(h.Anim->GetInteger("Mode"), 2) << "the attack animation";
    EXPECT_EQ(game::GameController::Followers, 1000000 - 5000);
    const float frozenZ = player->transform().position().z;
    std::vector<int> drains;
    int before = meter->followersCount;
    // The contact frame drained already: count it from the timer.
    drains.push_back(Hacker::DrainAt(h.timer, h.HackDuration));
    // The hacker disables itself when the attack ends, which stops the loop. The cap of 400 frames
    // covers an attack that does not end.
    while (h.enabled() && drains.size() < 400) {
        before = meter->followersCount;
        Frames(1);
        drains.push_back(before - meter->followersCount);
        EXPECT_NEAR(player->transform().position().z, frozenZ, 0.01f) << "the runner moved during the attack";
    }
    ASSERT_FALSE(h.enabled()) << "the attack never ended";
    EXPECT_EQ(drains.front(), 1);
    EXPECT_EQ(drains.back(), 6) << "the ending frame drains 6";
    // The first and last frames are left out, since the ending frame's 6 would break the upper
    // limit of 5.
    for (size_t i = 1; i + 1 < drains.size(); ++i) {
        EXPECT_GE(drains[i], drains[i - 1]);
        EXPECT_LE(drains[i], 5);
    }
    int total = 0;
    for (int d : drains) total += d;
    EXPECT_NEAR(int(drains.size()), 180, 2) << "three seconds at 60 frames per second";
    // Five steps of about 36 frames give 36 × (1 + 2 + 3 + 4 + 5) = 540, and the ending frame adds
    // 6. The tolerance absorbs frames that fall on either side of a step.
    EXPECT_NEAR(total, 545, 8);
    EXPECT_FALSE(pcc->HackerAttack);
    EXPECT_FALSE(pcc->Once);
    EXPECT_FALSE(ColliderOn(h));
    Seconds(0.5f);
    EXPECT_GT(player->transform().position().z, frozenZ + 2) << "she walks on after the attack";
    EXPECT_EQ(player->animationController->currentMethodName, "Walk");
}

TEST_F(HackerAttack, SteeringResumesFromTheCurrentFingerWithoutAJump) {
    eng::Input::InjectPointer(true, {500, 600});
    Frames(2);
    // Placed at the runner's own x, so she meets it wherever the steering has put her.
    Hacker& h = Place("StandingHacker", {player->transform().position().x, 0, 5});
    ASSERT_TRUE(RunIntoIt(h));
    const float dest = pmc->shiftDest;
    eng::Input::InjectPointerMove({900, 600});  // the finger drags far right while the girl is frozen
    while (h.enabled()) Frames(1);
    Frames(5);
    // If the finger position from before the attack were still the reference, its 400 px of travel
    // would arrive as one steering step.
    EXPECT_FLOAT_EQ(pmc->shiftDest, dest) << "the drag made during the attack was read as a jump";
    eng::Input::InjectPointerMove({920, 600});
    Frames(3);
    EXPECT_GT(pmc->shiftDest, dest) << "steering goes on from the finger";
}

TEST_F(HackerAttack, OneOfAStandingTrioHitsOnce) {
    Hacker* trio[] = {&Place("StandingHacker", {0, 0, 5}), &Place("StandingHacker", {2, 0, 5}),
                      &Place("StandingHacker", {4, 0, 5})};
    ASSERT_TRUE(RunIntoIt(*trio[0]));
    // One contact switches off the colliders of the whole group, including the two that were not
    // touched. This is what keeps the neighbours from hitting her as well.
    for (Hacker* h : trio) EXPECT_FALSE(ColliderOn(*h));
    // Longer than the 3 s attack, so a delayed hit from a neighbour would show up here.
    Seconds(4);
    EXPECT_FALSE(trio[1]->Iscollided);
    EXPECT_FALSE(trio[2]->Iscollided);
    EXPECT_EQ(trio[1]->timer, 0);
    EXPECT_EQ(game::GameController::Followers, 1000000 - 5000) << "the trio took followers once";
    EXPECT_FLOAT_EQ(trio[1]->transform().eulerAngles().y, 180) << "the others keep facing the runner's way";
}

TEST_F(HackerAttack, ASecondHackerDuringAnAttackDrainsButDoesNotHitTheRunnerAgain) {
    Hacker& first = Place("StandingHacker", {0, 0, 5});
    Hacker& second = Place("StandingHacker", {0, 0, 60});  // a group of its own
    ASSERT_TRUE(RunIntoIt(first));
    Seconds(1);
    // The frozen runner cannot walk to the second hacker, so it is moved onto her while the first
    // attack still has about two seconds left.
    second.transform().position(player->transform().position());
    Frames(3);
    EXPECT_TRUE(second.Iscollided) << "the second hacker starts its own attack";
    EXPECT_EQ(game::GameController::Followers, 1000000 - 5000) << "no second hit on the runner";
    int before = meter->followersCount;
    Frames(1);
    // Both attacks drain in the same frame and their amounts add up. With the first timer near 1.1
    // s and the second just started, that is 2 + 1 = 3.
    EXPECT_EQ(before - meter->followersCount,
              Hacker::DrainAt(first.timer, 3) + Hacker::DrainAt(second.timer, 3));
}

TEST_F(HackerAttack, AWalkingHackerWithSpeedZeroStaysButFacesPlusX) {
    Hacker& h = Place("WalkingHacker", {0, 0, 60});
    h.Speed = 0;
    Frames(10);
    EXPECT_FLOAT_EQ(h.transform().position().x, 0);
    EXPECT_FLOAT_EQ(h.transform().position().y, 0);
    // Facing is set even when the step is zero; a standing hacker keeps 180 instead.
    EXPECT_NEAR(h.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_EQ(h.Anim->GetInteger("Mode"), 1);
}

TEST_F(HackerAttack, AfterTheGameOverNothingMovesTheMeter) {
    Hacker& h = Place("StandingHacker", {0, 0, 5});
    ASSERT_TRUE(RunIntoIt(h));
    game::GameController::Instance().GameOver(false);
    eng::SceneObject& cheer = eng::SceneObject::Create("goodParticle");
    const int count = meter->followersCount;
    game::Girl* girl = player->gameObject().GetComponentInChildren<game::Girl>();
    const int outfit = girl->currentModelIndex();
    // 300 frames are five seconds, longer than the attack, so a drain or release that ignored the
    // game over would have happened by the end.
    for (int i = 0; i < 300; ++i) {
        pcc->OnParticleCollision(cheer);  // a fan's cheer still landing
        Frames(1);
    }
    EXPECT_EQ(meter->followersCount, count);
    EXPECT_EQ(girl->currentModelIndex(), outfit) << "no new outfit";
    EXPECT_TRUE(pcc->HackerAttack) << "the runner is not released onto the result screen";
}

TEST_F(HackerAttack, APausedGameHoldsThePatrolAndTheAttack) {
    // At z = 60 it is far beyond the other hacker, so the runner does not reach it and its patrol
    // can be watched undisturbed.
    Hacker& walker = Place("WalkingHacker", {0, 0, 60});
    Hacker& h = Place("StandingHacker", {0, 0, 5});
    ASSERT_TRUE(RunIntoIt(h));
    // As the pause panel does it: the time stops and the game is paused.
    eng::Time::timeScale(0);
    game::GameController::State = game::GameState::Pause;
    const float x = walker.transform().position().x;
    const int count = meter->followersCount;
    Frames(30);
    EXPECT_FLOAT_EQ(walker.transform().position().x, x) << "the patrol steps per frame, but not while paused";
    EXPECT_EQ(meter->followersCount, count) << "the drain is per frame, but not while paused";
    eng::Time::timeScale(1);
    game::GameController::State = game::GameState::Playing;
    Frames(2);
    // The drain must pick up again after the pause, which shows the attack was held and not
    // cancelled.
    EXPECT_LT(meter->followersCount, count);
}
