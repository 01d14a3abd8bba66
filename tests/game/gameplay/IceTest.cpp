/*
 * Places the ice patch, the Budreh zone and other track prefabs in the track world, moves the
 * runner onto them and checks the activity, speed, viewer count and collider state that follow.
 * MoveRunner puts the runner at a chosen spot, so a test decides exactly when a contact begins and
 * ends. The runner's state is read through Anim() and pmc, the viewers' through comm. A fan shows
 * its reaction through one of two bursts, and it has to be in pcc->Fans before the touch that it
 * should react to.
 */
#include "game/gameplay/Ice.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/BudrehMod.h"
#include "game/gameplay/PickAbleClothes.h"
#include "game/social/Fan.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class IcePatch : public gametest::TrackWorld {
protected:
    // A fan on show whose booing and cheering bursts can be told apart.
    game::Fan& AddFan() {
        eng::SceneObject& o = eng::SceneObject::Create("Fan");
        o.transform().position({9, 0, 0});
        game::Fan& fan = o.AddComponent<game::Fan>();
        // With playOnAwake off, a burst runs only when something plays it, so isPlaying() later
        // tells which of the two reactions the fan was given.
        for (auto* slot : {&fan.badParticle, &fan.goodParticle}) {
            eng::SceneObject& p = eng::SceneObject::Create("Burst");
            p.transform().SetParent(&o.transform(), false);
            eng::ParticleSystem& ps = p.AddComponent<eng::ParticleSystem>();
            ps.playOnAwake = false;
            *slot = &ps;
        }
        pcc->Fans.emplace_back(&fan);
        return fan;
    }
};

}  // namespace

TEST_F(IcePatch, TouchedTwiceSlidesAndDoublesTheViewersOnce) {
    game::Fan& fan = AddFan();
    eng::SceneObject& ice =
        eng::Instantiate(eng::Resources::Require("Ice"), {0, 0.51f, 0}, eng::Quaternion::identity());
    EXPECT_EQ(ice.tag(), "Obstacle") << "the bot and the pickups tell the ice by its tag";
    Frames(1);
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(Anim().currentMethodName, "Slide");
    EXPECT_EQ(pmc->speed, 25);
    // An untouched run has 100 viewers, as the ball test below expects, so 200 means exactly one
    // doubling.
    EXPECT_EQ(comm->watchCounter, 200);
    EXPECT_TRUE(comm->laughComms);
    EXPECT_FALSE(ice.GetComponent<eng::Collider>()->enabled());

    // Going back to z = -20 ends the contact, and clearing laughComms makes a second reaction
    // visible: a repeat would turn 200 into 400 and set the flag again.
    MoveRunner({0, 0.5f, -20});
    comm->laughComms = false;
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(comm->watchCounter, 200) << "the second touch must not double again";
    EXPECT_FALSE(comm->laughComms);

    Seconds(1.1f);
    EXPECT_TRUE(fan.badParticle->isPlaying()) << "the fans boo";
    EXPECT_FALSE(fan.goodParticle->isPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(IcePatch, OnlyTheRunnerSetsItOff) {
    eng::SceneObject& ice =
        eng::Instantiate(eng::Resources::Require("Ice"), {0, 0.51f, 0}, eng::Quaternion::identity());
    Frames(1);
    eng::SceneObject& ball = eng::SceneObject::Create("Ball");
    // Without gravity the ball is not pulled away from its place at the patch, 0.6 against 0.51 in
    // height.
    ball.AddComponent<eng::Rigidbody>().useGravity(false);
    ball.AddComponent<eng::SphereCollider>();
    ball.transform().position({0, 0.6f, 0});
    // Two frames, because a single one may run no physics step and then the test would pass
    // without any contact.
    Frames(2);
    EXPECT_TRUE(ice.GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(comm->watchCounter, 100);
}

TEST_F(IcePatch, ABudrehZoneDoesTheMoveOnceAndLeavesTheViewers) {
    game::Fan& fan = AddFan();
    eng::SceneObject& zone = eng::Instantiate(eng::Resources::Require("Zones/BudrehZone"), {0, 0.51f, 0},
                                              eng::Quaternion::identity());
    EXPECT_EQ(zone.tag(), "Obstacle");
    Frames(1);
    MoveRunner({0, 0.5f, 0});
    EXPECT_EQ(Anim().currentMethodName, "Budreh");
    EXPECT_EQ(pmc->speed, 20);
    EXPECT_FALSE(pmc->HorizontalContolAble);
    EXPECT_EQ(comm->watchCounter, 100);
    EXPECT_FALSE(comm->laughComms);
    EXPECT_FALSE(zone.GetComponent<eng::Collider>()->enabled());
    Seconds(1.1f);
    EXPECT_TRUE(fan.badParticle->isPlaying());
}

TEST_F(IcePatch, PsBackPlaysTheSharedGoodEffect) {
    eng::SceneObject& good = eng::SceneObject::Create("goodPs");
    eng::ParticleSystem& ps = good.AddComponent<eng::ParticleSystem>();
    ps.playOnAwake = false;
    // The effect is reached through the spawner and not through the ice, so a bare Ice component
    // without its prefab is enough here.
    spawner->goodPs = &good;
    game::Ice& ice = eng::SceneObject::Create("Ice").AddComponent<game::Ice>();
    ice.PsBack();
    EXPECT_TRUE(ps.isPlaying());
}

TEST_F(IcePatch, AfterTheGameOverTheTrackNoLongerActs) {
    // A runner still sliding or falling after the run ended must not start activities or move the
    // viewers: every patch, zone, tile and pickup stays as it is.
    game::GameController::State = game::GameState::GameOver;
    // Starting from 0 makes a wrongly started activity show up, since the slide would set 25 and
    // the Budreh move 20.
    pmc->speed = 0;
    // The four objects stand 10 units apart in x, so each visit meets one of them.
    struct Case {
        const char* path;
        float x;
    } cases[] = {{"Ice", 0}, {"Zones/BudrehZone", 10}, {"Clothes", 20}, {"Tiles/TileNarrow", 30}};
    for (const Case& c : cases)
        eng::Instantiate(eng::Resources::Require(c.path), {c.x, 0.51f, 0}, eng::Quaternion::identity());
    eng::SceneObject& clothes = *world.Find("Clothes");
    // Index 3 differs from the model 0 the girl starts with; a pickup wrongly taken would leave
    // currentModelIndex at 3.
    clothes.GetComponent<game::PickAbleClothes>()->SetCurrentClothesIndex(3);
    Frames(1);
    for (const Case& c : cases) {
        MoveRunner({c.x, 0.5f, 0});
        MoveRunner({c.x, 0.5f, -20});
    }
    for (const char* activity : {"Slide", "Budreh", "CautiousWalk"})
        EXPECT_NE(Anim().currentMethodName, activity);
    EXPECT_EQ(pmc->speed, 0);
    EXPECT_EQ(comm->watchCounter, 100);
    EXPECT_EQ(girl->currentModelIndex(), 0);
    EXPECT_TRUE(world.Find("Ice")->GetComponent<eng::Collider>()->enabled());
}
