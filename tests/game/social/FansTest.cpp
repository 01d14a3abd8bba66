// Crowds, fans and their reactions on the real runner: reveals per gate, the delayed cheer within reach,
// and the cheering particles that reach the girl through the physics and move the meter.
#include "game/social/Fan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Girl.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/PlayerCollissionController.h"
#include "game/gameplay/PlayerMovementController.h"
#include "game/level/LevelSpawner.h"
#include "game/social/Crowd.h"
#include "game/social/FollowersShow.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Crowd;
using game::Fan;

namespace {

// Puts the runner in a full level, to which the tests add crowds at chosen distances. player and
// rules sit on the same object; rules keeps the list of registered fans, which Registered compares
// with a crowd's own list.
class Fans : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
        player = root.GetComponentInChildren<game::Player>();
        // Without gravity the runner keeps its height while frames pass, so the distances measured
        // from it stay valid.
        player->GetComponent<eng::Rigidbody>()->useGravity(false);
        rules = player->GetComponent<game::PlayerCollissionController>();
        Frames(2);
    }
    // A crowd from the level's template, turned towards the track like the spawner's left-hand crowds.
    Crowd& PlaceCrowd(eng::Vector3 at) {
        eng::SceneObject& c =
            eng::Instantiate(eng::Resources::Require("Crowd/Crowd"), at, eng::Quaternion::identity());
        return *c.GetComponent<Crowd>();
    }
    // Counts the visible fans. A destroyed fan leaves an empty reference in the crowd's list, so
    // each entry is tested before it is used.
    int Shown(const Crowd& crowd) {
        int n = 0;
        for (const auto& f : crowd.Fans) n += f && f->activeSelf();
        return n;
    }
    // Compares every registered fan with every fan of the crowd by object identity. A fan
    // registered twice is therefore counted twice, which is how a repeated ShowFans would be
    // noticed. Empty references on either side are skipped.
    int Registered(const Crowd& crowd) {
        int n = 0;
        for (const auto& ref : rules->Fans)
            for (const auto& f : crowd.Fans)
                if (ref && f && &ref->gameObject() == f.get()) ++n;
        return n;
    }
    // Makes a meter the spawner knows, as the HUD's is.
    game::FollowersShow& Meter() {
        eng::SceneObject& meter = eng::SceneObject::Create("Meter");
        eng::SceneObject::Create("Slider", &meter.transform()).AddComponent<eng::Slider>().maxValue = 1000;
        auto& show = meter.AddComponent<game::FollowersShow>();
        show.typeTxt = &eng::SceneObject::Create("Type", &meter.transform()).AddComponent<eng::Text>();
        show.countTxt = &eng::SceneObject::Create("Count", &meter.transform()).AddComponent<eng::Text>();
        show.bar = &eng::SceneObject::Create("Fill", &meter.transform()).AddComponent<eng::Image>();
        eng::SceneObject& banner = eng::SceneObject::Create("Banner", &meter.transform());
        banner.AddComponent<eng::Text>();
        banner.SetActive(false);
        show.emphText = &banner;
        // The spawner must know this meter before particles fly, because the tests read the effect
        // of the hits from its followersCount. The spawner itself comes with the level made in
        // SetUp.
        game::LevelSpawner::Instance().fShow = &show;
        return show;
    }
    game::Player* player = nullptr;
    game::PlayerCollissionController* rules = nullptr;
};

}  // namespace

TEST_F(Fans, ACrowdShowsOneFanAtStartAndRegistersEachShownFanOnce) {
    Crowd& crowd = PlaceCrowd({-9, 0, 20});
    ASSERT_EQ(crowd.Fans.size(), 4u);
    EXPECT_EQ(Shown(crowd), 0) << "fans start hidden";
    Frames(1);
    EXPECT_EQ(Shown(crowd), 1);
    EXPECT_EQ(Registered(crowd), 1);
    // ShowFans takes the total that should be visible, not a number to add: the calls with 1, 1, 3
    // and 9 leave 1, 1, 3 and 4 fans registered.
    crowd.ShowFans(1);
    crowd.ShowFans(1);
    EXPECT_EQ(Registered(crowd), 1);
    crowd.ShowFans(3);
    EXPECT_EQ(Shown(crowd), 3);
    EXPECT_EQ(Registered(crowd), 3);
    crowd.ShowFans(9);  // more than the crowd holds: the whole crowd, nothing more
    EXPECT_EQ(Shown(crowd), 4);
    EXPECT_EQ(Registered(crowd), 4);
    // The destroy is followed by a frame so that it has taken effect before the index is used
    // again. One of the four registered fans is gone, which leaves 3.
    eng::Destroy(*crowd.Fans[0]);
    Frames(1);
    crowd.ShowFanByIndex(0);  // a destroyed fan is skipped
    EXPECT_EQ(Registered(crowd), 3) << "the rules drop destroyed fans";
}

TEST_F(Fans, EveryGateRevealsOneMoreFanPerCrowd) {
    Crowd& a = PlaceCrowd({-9, 0, 20});
    Crowd& b = PlaceCrowd({9, 0, 40});
    Frames(1);
    game::GameController::Instance().Play();  // raises OnGameStart: the rules collect the crowds
    // The level's own crowds are collected too; ours must be among them.
    auto listed = [&](Crowd& c) {
        return std::find(rules->crowds.begin(), rules->crowds.end(), &c) != rules->crowds.end();
    };
    ASSERT_TRUE(listed(a) && listed(b));
    game::GameController::State = game::GameState::Playing;
    for (int gate = 1; gate <= 3; ++gate) {
        // The position is read again for each gate, because the gate has to appear right at the
        // runner to be hit within the next two frames.
        eng::Vector3 at = player->transform().position();
        eng::Instantiate(eng::Resources::Require("Collectable/GateGroup"), {0, 0, at.z},
                         eng::Quaternion::identity())
            .name("GreenDoor");
        Frames(2);
        // One fan is visible from the start and each gate adds one, so the third gate shows 4, the
        // whole crowd. A fourth gate could not reveal anything more.
        EXPECT_EQ(Shown(a), gate + 1) << "after gate " << gate;
        EXPECT_EQ(Shown(b), gate + 1) << "after gate " << gate;
    }
}

TEST_F(Fans, OnlyFansWithinSeventyUnitsCheerAfterTheirDelay) {
    eng::Vector3 at = player->transform().position();
    at.x = 3.3f;  // on the good gate's side of the pair placed below
    player->transform().position(at);
    Crowd& nearCrowd = PlaceCrowd({0, 0, at.z + 68});  // its fans stand 66.8 to 69.2 units away
    Crowd& farCrowd = PlaceCrowd({0, 0, at.z - 72});   // 70.8 to 73.2
    Frames(1);
    Fan* nearFan = nearCrowd.Fans[0]->GetComponent<Fan>();
    Fan* farFan = farCrowd.Fans[0]->GetComponent<Fan>();
    ASSERT_LT(eng::Vector3::Distance(nearFan->transform().position(), at), 70);
    ASSERT_GE(eng::Vector3::Distance(farFan->transform().position(), at), 70);
    game::GameController::State = game::GameState::Playing;
    eng::SceneObject& gate = eng::Instantiate(eng::Resources::Require("Collectable/GateGroup"), {0, 0, at.z},
                                              eng::Quaternion::identity());
    gate.name("GreenDoor");
    Frames(2);
    ASSERT_TRUE(rules->GoodDoor);
    bool nearPlayed = false, farPlayed = false;
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        nearPlayed |= nearFan->goodParticle->isPlaying();
        farPlayed |= farFan->goodParticle->isPlaying() || farFan->badParticle->isPlaying();
    }
    EXPECT_TRUE(nearPlayed);
    EXPECT_FALSE(nearFan->badParticle->isPlaying());
    EXPECT_FALSE(farPlayed);
}

TEST_F(Fans, AReactionWaitsItsRandomDelayThenThrowsAndReacts) {
    Crowd& crowd = PlaceCrowd({-9, 0, player->transform().position().z + 10});
    Frames(1);
    Fan* fan = crowd.Fans[0]->GetComponent<Fan>();
    for (bool good : {true, false}) {
        // Seeding, drawing and seeding again tells the test the delay the fan is about to draw.
        // This holds only while the delay is the first random number that Positive or Negative
        // takes; another draw before it would make the expected delay wrong. Both rounds use the
        // same seed and so the same delay.
        eng::Random::InitState(42);
        float delay = eng::Random::Range(0.0f, 1.0f);
        eng::Random::InitState(42);
        good ? fan->Positive() : fan->Negative();
        eng::ParticleSystem* ps = good ? fan->goodParticle.get() : fan->badParticle.get();
        // The early check stops 0.04 s, a little over two frames, before the throw is due. With a
        // delay of 0.05 s or less there is no useful time left to wait, so the check is skipped.
        if (delay > 0.05f) {
            Seconds(delay - 0.04f);
            EXPECT_FALSE(ps->isPlaying()) << "thrown before the delay of " << delay;
        }
        // Stops at the first frame with a throw, so that the animation is looked at while the
        // reaction is fresh. Ten frames are ample for the 0.04 s that remain.
        for (int i = 0; i < 10 && !ps->isPlaying(); ++i) Frames(1);
        EXPECT_TRUE(ps->isPlaying()) << "not thrown after the delay of " << delay;
        EXPECT_NE(fan->animator->GetCurrentAnimatorStateInfo().name, "Idle") << "no reaction animation";
        Seconds(2.5f);
        // rfind with start 0 tests for a prefix, so any state whose name begins with "Idle" is
        // accepted. The 2.5 s also let the first reaction finish before the second round begins.
        EXPECT_EQ(fan->animator->GetCurrentAnimatorStateInfo().name.rfind("Idle", 0), 0u)
            << "the reaction returns to idle";
    }
}

TEST_F(Fans, CheeringParticlesThatHitTheGirlRaiseTheMeterAndBooingLowersIt) {
    game::FollowersShow& meter = Meter();
    // Particle hits count during the run; the runner stands still so that the throws meet her.
    player->GetComponent<game::PlayerMovementController>()->speed = 0;
    game::GameController::State = game::GameState::Playing;
    Frames(1);
    // A fan beside the track, 20 units ahead of the standing runner, throws for real.
    Crowd& crowd = PlaceCrowd({-9, 0, player->transform().position().z + 20});
    Frames(1);
    Fan* fan = crowd.Fans[0]->GetComponent<Fan>();
    ASSERT_NE(fan->goodParticle->gameObject().name().find("good"), std::string::npos);
    // The throw is started directly, without the random delay that Positive would add, so the 1.5
    // s are left for flight and hits.
    fan->PlayGoodParticle();
    Seconds(1.5f);
    int afterCheer = meter.followersCount;
    EXPECT_GT(afterCheer, 0);
    // How many particles hit is not fixed, so the test asks for a positive multiple of 5: four
    // hits, for example, would give 20.
    EXPECT_EQ(afterCheer % 5, 0) << "+5 per good hit";
    fan->PlayBadParticle();
    Seconds(1.5f);
    // The boos have to take something away, but the count must stop at 0 even if more of them hit
    // than there are followers to lose.
    EXPECT_LT(meter.followersCount, afterCheer);
    EXPECT_GE(meter.followersCount, 0);
}

namespace {

TEST_F(Fans, TheMeterNumberIsTheBarsOwnCountAndNeverBelowNone) {
    game::FollowersShow& show = Meter();
    Frames(1);
    show.SetFollower(120);
    EXPECT_EQ(show.countTxt->text, "120");
    show.SetFollower(-500);
    EXPECT_EQ(show.countTxt->text, "0");
}

TEST(FollowersShowBanner, ADemotionSaysSo) {
    EXPECT_EQ(game::FollowersShow::BannerText(2, 1), "Macro Influencer");
    EXPECT_EQ(game::FollowersShow::BannerText(1, 2), "Down to Micro Influencer");
    EXPECT_EQ(game::FollowersShow::BannerText(0, 0), "Nano Influencer");
}

}  // namespace
