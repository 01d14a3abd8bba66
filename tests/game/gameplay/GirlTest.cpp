#include "game/gameplay/Girl.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "game/gameplay/AnimationController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/gameplay/Stuffs.h"
#include "tests/game/gameplay/GameWorld.h"

namespace {

class GirlActivities : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& o = eng::Instantiate(eng::Resources::Require("Player/Runner"));
        // The fixture creates no floor, so under gravity the body would fall during the longer
        // waits.
        o.GetComponent<eng::Rigidbody>()->useGravity(false);
        girl = o.GetComponentInChildren<game::Girl>();
        player = o.GetComponent<game::Player>();
        pmc = o.GetComponent<game::PlayerMovementController>();
        pcc = o.GetComponent<game::PlayerCollissionController>();
        // These frames run while the state is still Starting, as the base fixture left it. Play
        // begins after them.
        Frames(2);
        game::GameController::State = game::GameState::Playing;
        pmc->speed = 10;
    }
    // Takes a pointer to member, so one helper serves any prop. The returned reference stays with
    // its object and does not follow a later model switch.
    eng::SceneObject& Prop(eng::Ref<eng::SceneObject> game::Stuffs::*prop) {
        return *((*girl->stuffs).*prop);
    }
    int Mode() {
        return girl->models[girl->currentModelIndex()]->GetComponent<eng::Animator>()->GetInteger("Mode");
    }
    game::Girl* girl = nullptr;
    game::Player* player = nullptr;
    game::PlayerMovementController* pmc = nullptr;
    game::PlayerCollissionController* pcc = nullptr;
};

}  // namespace

TEST_F(GirlActivities, EatingStopsTheRunnerAndItsSteeringFor2_2Seconds) {
    girl->EatBurger();
    EXPECT_EQ(pmc->speed, 0);
    EXPECT_FALSE(pmc->HorizontalContolAble);
    EXPECT_TRUE(Prop(&game::Stuffs::Burger).activeSelf());
    // The two waits bracket the end of the meal: still stopped at 2.1 s, running again by 2.3 s.
    Seconds(2.1f);
    EXPECT_EQ(pmc->speed, 0);
    Seconds(0.2f);
    EXPECT_EQ(pmc->speed, 50) << "normal running is 50 even though it was 10 before";
    EXPECT_TRUE(pmc->HorizontalContolAble);
    EXPECT_FALSE(Prop(&game::Stuffs::Burger).activeSelf());
    EXPECT_EQ(Mode(), 1);
}

// The waits add up to 0.9, 1.1, 3.4 and 3.6 s, which puts the change from 25 to 0 near 1 s and the
// return to 50 near 3.5 s. Steering stays locked until the speed comes back.
TEST_F(GirlActivities, ASlideRunsAt25ThenStandsStillThenRunsNormally) {
    girl->Slide();
    EXPECT_EQ(pmc->speed, 25);
    Seconds(0.9f);
    EXPECT_EQ(pmc->speed, 25);
    Seconds(0.2f);
    EXPECT_EQ(pmc->speed, 0);
    Seconds(2.3f);
    EXPECT_EQ(pmc->speed, 0);
    EXPECT_FALSE(pmc->HorizontalContolAble);
    Seconds(0.2f);
    EXPECT_EQ(pmc->speed, 50);
    EXPECT_TRUE(pmc->HorizontalContolAble);
}

TEST_F(GirlActivities, ActivitiesSetTheAnimatorModesAndTriggers) {
    struct Case {
        void (game::AnimationController::*op)();
        int mode;
        const char* name;
    } cases[] = {{&game::AnimationController::Walk, 1, "Walk"},
                 {&game::AnimationController::Angry, 2, "Angry"},
                 {&game::AnimationController::Win, 3, "Win"},
                 {&game::AnimationController::Travel, 5, "Travel"},
                 {&game::AnimationController::Selfie, 6, "Selfie"},
                 {&game::AnimationController::BookWalk, 7, "BookWalk"},
                 {&game::AnimationController::WorkWalk, 8, "WorkWalk"}};
    game::AnimationController* a = player->animationController.get();
    ASSERT_NE(a, nullptr);
    for (const Case& c : cases) {
        (a->*c.op)();
        EXPECT_EQ(Mode(), c.mode) << c.name;
        EXPECT_EQ(a->currentMethodName, c.name);
    }
    // TikTok is checked by the animator state it reaches instead of by a mode number. The state is
    // read after two frames, since the animator changes state as frames run.
    a->TikTok();
    EXPECT_EQ(a->currentMethodName, "TikTok");
    Frames(2);
    EXPECT_EQ(girl->models[0]->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo().name, "TikTok");
}

// Index 0 exists but is already active, and it is refused with the same message as the indices
// outside the list.
TEST_F(GirlActivities, ChangingToTheActiveModelIsReportedAndChangesNothing) {
    girl->ChangeGirl(0, true);
    girl->ChangeGirl(5, true);
    girl->ChangeGirl(-1, false);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "model index: 0 out of range");
    EXPECT_EQ(errors[1], "model index: 5 out of range");
    EXPECT_EQ(girl->currentModelIndex(), 0);
    EXPECT_TRUE(girl->models[0]->activeSelf());
}

TEST_F(GirlActivities, AHigherModelSpinsAFullTurnInHalfASecondAndALowerOneDoesNot) {
    girl->ChangeGirl(2, true);
    EXPECT_FALSE(girl->models[0]->activeSelf());
    EXPECT_TRUE(girl->models[2]->activeSelf());
    // The player's reference has to move along with the model, or later animation calls would go
    // to the hidden one.
    EXPECT_EQ(player->animationController.get(), girl->models[2]->GetComponent<game::AnimationController>());
    // 15 frames are 0.25 s, about half the turn. After 20 more, 0.58 s in all, the turn is over
    // and the angle is back at 0.
    Frames(15);
    EXPECT_GT(girl->transform().localEulerAngles().y, 90);
    Frames(20);
    EXPECT_NEAR(girl->transform().localEulerAngles().y, 0, 1e-3f);
    girl->ChangeGirl(1, true);
    Frames(5);
    EXPECT_NEAR(girl->transform().localEulerAngles().y, 0, 1e-3f) << "a lower index never spins";
}

TEST_F(GirlActivities, ASwitchDuringASelfieRestartsItOnTheNewModel) {
    girl->Selfie();
    Seconds(1.5f);
    // Fetched before the switch, because Prop returns the new model's stick afterwards.
    eng::SceneObject& oldStick = Prop(&game::Stuffs::SelfieStick);
    girl->ChangeGirl(1, false);
    Frames(1);
    EXPECT_FALSE(oldStick.activeSelf()) << "the old model's props are hidden";
    EXPECT_TRUE(Prop(&game::Stuffs::SelfieStick).activeSelf());
    EXPECT_EQ(Mode(), 6) << "the selfie runs on the new model";
    // The selfie had already run 1.5 s on the old model. After the switch it must still end by
    // itself, hiding the stick and returning to the walk mode.
    Seconds(2.1f);
    EXPECT_FALSE(Prop(&game::Stuffs::SelfieStick).activeSelf());
    EXPECT_EQ(Mode(), 1);
}

TEST_F(GirlActivities, GateTitlesStartTheirActivitiesAndUnknownOnesAreLogged) {
    pcc->DoActionBasedOnDoor("Food");
    EXPECT_EQ(player->animationController->currentMethodName, "EatBurger");
    pcc->DoActionBasedOnDoor("Bikini");
    // Known titles log nothing, which the empty error list shows. An unknown title is appended to
    // the message, so the empty one leaves just the prefix.
    pcc->DoActionBasedOnDoor("Dinner");
    EXPECT_TRUE(errors.empty());
    pcc->DoActionBasedOnDoor("Karaoke");
    pcc->DoActionBasedOnDoor("");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "UnExpected DoorKaraoke");
    EXPECT_EQ(errors[1], "UnExpected Door");
}

TEST_F(GirlActivities, APropEndsWithItsActivityWhateverCancelsTheActivity) {
    // Each activity's prop, then what cancels its follow-ups: the narrow strip's cautious walk (a prop
    // picked about a second before the strip stayed in her hands until the next model switch).
    struct Case {
        const char* activity;
        void (game::Girl::*start)();
        eng::Ref<eng::SceneObject> game::Stuffs::*prop;
    } cases[] = {
        {"Selfie", &game::Girl::Selfie, &game::Stuffs::SelfieStick},
        {"Home Work", &game::Girl::BookWalk, &game::Stuffs::Book},
        {"Work", &game::Girl::WorkWalk, &game::Stuffs::HandBag},
        {"Food", &game::Girl::EatBurger, &game::Stuffs::Burger},
        {"Travel (the suitcase picked up)", &game::Girl::ShowChemodan, &game::Stuffs::chemodan},
    };
    for (const Case& c : cases) {
        (girl->*c.start)();
        Seconds(1);
        ASSERT_TRUE(Prop(c.prop).activeSelf()) << c.activity;
        player->animationController->CautiousWalk();
        Frames(1);
        EXPECT_FALSE(Prop(c.prop).activeSelf()) << c.activity << ": the strip ended the activity";
        Seconds(4);
        EXPECT_FALSE(Prop(c.prop).activeSelf()) << c.activity;
    }
    // The hat goes with the suitcase.
    girl->ShowHat();
    girl->CancelGirlInvokes();
    EXPECT_FALSE(Prop(&game::Stuffs::malgai).activeSelf());
}
