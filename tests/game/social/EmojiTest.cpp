#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSpawner.h"
#include "game/social/CommentManager.h"
#include "game/social/EmojiArt.h"
#include "game/social/EmojiSprite_Anim.h"
#include "game/social/Fan.h"
#include "game/social/ReactionPick.h"
#include "game/ui/LevelCompleted.h"
#include "tests/game/gameplay/GameWorld.h"

using game::ReactionPick;

TEST(ReactionPicture, EachSetHasAGoodAndABadPictureAndOtherNamesNone) {
    ReactionPick pick;
    const char* good[] = {"Like", "Love", "ToLove", "Lovely"};
    // Sets 2 and 3 share the bad picture, so for them only the good picture tells the sets apart.
    const char* bad[] = {"Poop", "Sad", "Angry", "Angry"};
    for (int type = 0; type < 4; ++type) {
        EXPECT_EQ(pick.PictureFor("Good", type), good[type]) << type;
        EXPECT_EQ(pick.PictureFor("Bad", type), bad[type]) << type;
        EXPECT_EQ(pick.PictureFor("good", type), "") << "names match exactly";
    }
    for (const char* name : {"Like", "Poop", "Angry", "Sad", "Love", "Lovely", "ToLove", "Wow", "haha"})
        EXPECT_NE(game::EmojiArt::Emoji(name), nullptr) << name << " is drawn";
    // An unknown name yields null, not a default picture, so a misspelt name shows up here.
    EXPECT_EQ(game::EmojiArt::Emoji("Smile"), nullptr);
}

namespace {

class EmojiWorld : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& feedObject = eng::SceneObject::Create("Feed");
        feed = &feedObject.AddComponent<game::CommentManager>();
        root = &eng::Instantiate(eng::Resources::Require("Level/World"));
        Frames(2);
        spawner = root->GetComponentInChildren<game::LevelSpawner>();
    }
    eng::SceneObject* root = nullptr;
    game::LevelSpawner* spawner = nullptr;
    game::CommentManager* feed = nullptr;
};

}  // namespace

TEST_F(EmojiWorld, ABadEmojiOfSetThreeShowsAngryOnTheLevelsVariant) {
    spawner->EmojiType = 3;
    eng::SceneObject& emoji = eng::Instantiate(eng::Resources::Require("Social/Emoji"));
    // Set number and name are both in place before the frame runs, because together they decide
    // the result: set 3 with "Bad" gives variant 3 and "Angry". Set 2 would give the same picture,
    // so the check on the active child is what proves the set was used.
    emoji.name("Bad");
    Frames(1);
    eng::Transform* variants = emoji.transform().GetChild(0);
    for (int i = 0; i < variants->childCount(); ++i)
        EXPECT_EQ(variants->GetChild(i)->gameObject().activeSelf(), i == 3) << i;
    auto* ren = variants->GetChild(3)->gameObject().GetComponentInChildren<eng::MeshRenderer>();
    EXPECT_EQ(ren->material().mainTexture, game::EmojiArt::Emoji("Angry"));
}

TEST_F(EmojiWorld, EveryGateCarriesTheGoodAndTheBadEmoji) {
    int good = 0, bad = 0;
    for (ReactionPick* p : eng::FindObjectsOfType<ReactionPick>()) {
        // Each comparison adds 0 or 1. A pick with neither name is counted nowhere and does not
        // fail the test.
        good += p->gameObject().name() == "Good";
        bad += p->gameObject().name() == "Bad";
    }
    EXPECT_EQ(good, 3);
    EXPECT_EQ(bad, 3);
}

TEST_F(EmojiWorld, TheLevelCompletedCardShowsTheStreamsViewers) {
    eng::SceneObject& panel = eng::SceneObject::Create("LevelCompleted");
    auto& card = panel.AddComponent<game::LevelCompleted>();
    card.time = 0;
    eng::SceneObject& value = eng::SceneObject::Create("Value", &panel.transform());
    auto& text = value.AddComponent<eng::Text>();
    card.viewers = &value;
    // 118100 / 1000 = 118.1, hence "118.1k". The count must be set before Data(1), because the
    // text is read straight after that call with no frame in between.
    feed->watchCounter = 118100;
    card.Data(1);
    EXPECT_EQ(text.text, "118.1k");
    EXPECT_EQ(spawner->viewCount.get(), &value) << "the spawner's viewCount is the card's text";
}

TEST_F(EmojiWorld, ThrowsThatMissFadeSoonAfterTheirFlight) {
    game::Fan* fan = eng::FindObjectOfType<game::Fan>(true);
    ASSERT_NE(fan, nullptr);
    fan->gameObject().SetActive(true);
    Frames(1);
    for (eng::ParticleSystem* ps : {fan->goodParticle.get(), fan->badParticle.get()}) {
        ASSERT_NE(ps, nullptr);
        // A throw lives at least its flight time and at most linger longer; the 1e-4 absorbs
        // rounding in the float sum.
        EXPECT_LE(ps->startLifetime, fan->flightTime + fan->linger + 1e-4f);
        EXPECT_GE(ps->startLifetime, fan->flightTime) << "still long enough to reach her";
        EXPECT_LE(ps->startSize, fan->maxParticleSize);
    }
}

TEST(EmojiBob, RisesToFourAndAHalfAndTurnsBackInTheSameFrame) {
    gametest::RegisterAll();
    eng::World world;
    eng::SceneObject& o = eng::SceneObject::Create("Emoji");
    o.transform().localPosition({1, 4, 2});
    o.AddComponent<game::EmojiSprite_Anim>();
    std::vector<float> ys;
    for (int i = 0; i < 12; ++i) {
        world.Frame(1.0f / 60);  // one 60th of a second, one step
        ys.push_back(o.transform().localPosition().y);
    }
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0) << "x and z held at 0";
    EXPECT_FLOAT_EQ(o.transform().localPosition().z, 0);
    for (float y : ys) EXPECT_TRUE(y >= 4 && y <= 4.5f) << y;
    // Up in steps of 0.05; the frame that reaches 4.5 already shows 4.45, then down again.
    EXPECT_NEAR(ys[0], 4.05f, 1e-4);
    EXPECT_NEAR(ys[9], 4.45f, 1e-4);
    EXPECT_NEAR(ys[10], 4.4f, 1e-4);
}
