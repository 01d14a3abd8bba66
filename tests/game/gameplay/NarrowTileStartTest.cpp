#include "game/gameplay/NarrowTileStart.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class NarrowTile : public gametest::TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        eng::Instantiate(eng::Resources::Require("Tiles/TileNarrow"), {0, 0, 0}, eng::Quaternion::identity());
        Frames(1);
    }
    // Asks the Animator of the girl's current model, so the answer still fits after a change of
    // outfit.
    int Mode() {
        return girl->models[girl->currentModelIndex()]->GetComponent<eng::Animator>()->GetInteger("Mode");
    }
    void Enter() { MoveRunner({0, 0.5f, 0}); }
    void Leave() { MoveRunner({0, 0.5f, 20}); }
};

}  // namespace

TEST_F(NarrowTile, SlowsToACautiousWalkAndCancelsTheFollowUps) {
    girl->Selfie();  // schedules the stick's hiding and the walk after 2 s
    Enter();
    EXPECT_EQ(Anim().currentMethodName, "CautiousWalk");
    EXPECT_EQ(Mode(), 4);
    EXPECT_EQ(pmc->speed, 25);
    // The wait outlasts the selfie's 2 s delay, so a walk that was not cancelled would have
    // replaced CautiousWalk by now.
    Seconds(2.5f);
    EXPECT_EQ(Anim().currentMethodName, "CautiousWalk") << "the selfie's walk was cancelled";
    EXPECT_EQ(pmc->speed, 25);
}

TEST_F(NarrowTile, LeavingWalksOnAtNormalSpeedAfterAnActivityTheStripEnded) {
    // The strip cancels the activity's follow-ups and puts its prop away: the activity is over.
    struct Case {
        void (game::AnimationController::*before)();
        const char* resumed;
        int mode;
    } cases[] = {
        {&game::AnimationController::TikTok, "Walk", 1},  // the dance is not resumed
        {&game::AnimationController::Selfie, "Walk", 1},
        {&game::AnimationController::WorkWalk, "Walk", 1},
        {&game::AnimationController::Walk, "Walk", 1},
    };
    for (const Case& c : cases) {
        (Anim().*c.before)();
        Enter();
        ASSERT_EQ(Anim().currentMethodName, "CautiousWalk");
        Leave();
        Frames(1);
        EXPECT_EQ(Anim().currentMethodName, c.resumed);
        EXPECT_EQ(Mode(), c.mode) << c.resumed;
        EXPECT_EQ(pmc->speed, 50);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(NarrowTile, LeavingDuringTheTikTokDanceWalks) {
    girl->TikTok();
    Enter();
    Leave();
    Frames(1);
    EXPECT_EQ(Anim().currentMethodName, "Walk");
    EXPECT_EQ(Mode(), 1);
    Seconds(4.5f);
    EXPECT_EQ(pmc->speed, 50) << "the dance's follow-up was cancelled on entering; the tile restored 50";
}
