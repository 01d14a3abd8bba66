/*
 * Tests a character's name tag, score popups and record. CreateName stores the record and shows it
 * according to the controller's follow type: not at all, in the character's HUD entry or as a
 * floating name. RemoveName empties what was shown. Floating names and popups are children of the
 * game controller's object, so the tests count them there.
 */
#include "game/rivals/Character.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/TextMesh.h"
#include "game/main/A.h"
#include "game/rivals/Follow.h"
#include "game/rivals/HWPManager.h"
#include "game/rivals/RivalsWorld.h"

namespace {

using game::FollowType;
using game::LeaderBoardData;

class CharacterTags : public rivalstest::RivalsWorld {
protected:
    CharacterTags() { manager = &eng::SceneObject::Create("Hud").AddComponent<game::HWPManager>(); }
    std::shared_ptr<LeaderBoardData> Record(const char* name) {
        return std::make_shared<LeaderBoardData>(name, 0.0f, 0.0f, false, true, eng::Color{0, 1, 0, 1});
    }
    // Counts all children of the controller, so it equals the number of names only while no score
    // popup is showing.
    int FloatingNames() const { return gc->transform().childCount(); }

    game::HWPManager* manager = nullptr;
};

TEST_F(CharacterTags, WithoutATagStyleOnlyTheRecordIsKept) {
    gc->followType = FollowType::None;
    game::Bot& bot = MakeBot("Bot", true);
    // A marker text: if it is still there at the end, neither CreateName nor RemoveName touched
    // the entry.
    bot.go().GetComponent<game::HWP>()->info->text = "before";
    auto rec = Record("Quinn");
    bot.CreateName(rec);
    EXPECT_EQ(bot.data, rec);
    EXPECT_FALSE(bot.hwp);
    EXPECT_EQ(FloatingNames(), 0);
    bot.RemoveName();
    EXPECT_EQ(bot.go().GetComponent<game::HWP>()->info->text, "before");
}

TEST_F(CharacterTags, HudStylesFillTheEntrySizedByTheScreenAndMakeNoFloatingName) {
    eng::Screen::SetSize(1080, 1920);
    gc->followType = FollowType::HudPointer;
    gc->isNameUppercase = true;
    game::Bot& bot = MakeBot("Bot", true);
    bot.CreateName(Record("Quinn"));
    ASSERT_TRUE(bot.hwp);
    const game::HWPInfo& info = *bot.hwp->info;
    EXPECT_EQ(info.text, "QUINN");
    EXPECT_EQ(info.color, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(info.character.get(), &bot);
    // On this 1080 x 1920 screen the arrow is 64.8, which is 0.06 of the width. The font size is
    // that rounded to 65, and the label is offset by 1.6 times it, 103.68, upwards as a negative
    // y.
    EXPECT_FLOAT_EQ(info.arrow.size, 64.8f);
    EXPECT_EQ(manager->TextStyle.fontSize, 65);
    EXPECT_NEAR(manager->TextStyle.contentOffset.y, -103.68f, 1e-3f);
    EXPECT_EQ(FloatingNames(), 0);
    bot.RemoveName();
    // info refers to the live entry, so these lines see what RemoveName did to it: the text is
    // emptied and the arrow shrinks to nothing.
    EXPECT_EQ(info.text, "");
    EXPECT_EQ(info.arrow.size, 0);
}

TEST_F(CharacterTags, FloatingNamesFollowAreReusedAndEmptiedOnRemoval) {
    gc->followType = FollowType::Follow;
    game::Bot& bot = MakeBot("Bot");  // no HUD entry: the floating name alone
    bot.tf().position({3, 0, 7});
    bot.CreateName(Record("Quinn"));
    ASSERT_TRUE(bot.followTmp);
    EXPECT_EQ(bot.followTmp->text, "Quinn");
    EXPECT_EQ(bot.followTmp->color, (eng::Color{0, 1, 0, 1}));
    ASSERT_EQ(FloatingNames(), 1);
    bot.tf().position({-2, 0, 9});
    Frames(1);
    EXPECT_EQ(gc->transform().GetChild(0)->position(), (eng::Vector3{-2, 0, 9})) << "it follows";
    bot.CreateName(Record("Ray"));
    // Without the reuse, each new record would leave the previous name behind as another child.
    EXPECT_EQ(FloatingNames(), 1) << "a second record reuses the floating name";
    EXPECT_EQ(bot.followTmp->text, "Ray");
    bot.RemoveName();
    EXPECT_EQ(bot.followTmp->text, "");
}

TEST_F(CharacterTags, AddScoreAtTheOriginShowsAtTheCharacterForItsTime) {
    game::Bot& bot = MakeBot("Bot");
    bot.tf().position({4, 0, 12});
    // A position of exactly zero stands for "at the character", so the popup appears at (4, 0,
    // 12). The next call gives another point, which is used as it is.
    bot.AddScore({0, 0, 0}, 5, 0.5f);
    ASSERT_EQ(gc->transform().childCount(), 1);
    eng::Transform& shown = *gc->transform().GetChild(0);
    EXPECT_EQ(shown.position(), (eng::Vector3{4, 0, 12}));
    EXPECT_EQ(shown.GetChild(0)->gameObject().GetComponent<eng::TextMesh>()->text, "+5");
    bot.AddScore({1, 2, 3}, 7, 0.5f);
    EXPECT_EQ(gc->transform().GetChild(1)->position(), (eng::Vector3{1, 2, 3}));
    // 0.6 s is past the 0.5 s that both popups were given.
    Seconds(0.6f);
    EXPECT_EQ(gc->transform().childCount(), 0) << "both are gone after their time";
}

TEST_F(CharacterTags, ACopiedCharacterOwnsItsRecord) {
    game::Bot& bot = MakeBot("Bot");
    bot.data->name = "Quinn";
    auto& copy = *eng::Instantiate(bot.gameObject()).GetComponent<game::Bot>();
    // Copying only the shared pointer would leave both characters scoring into one record; the
    // copy needs its own, filled with the same values.
    ASSERT_NE(copy.data, bot.data);
    EXPECT_EQ(copy.data->name, "Quinn");
    copy.data->score = 9;
    EXPECT_EQ(bot.data->score, 0) << "scoring the copy leaves the original's record alone";
}

TEST_F(CharacterTags, AGameOverClearsEveryNameTag) {
    gc->followType = FollowType::Follow;
    game::Player& player = MakePlayer(true);
    game::Bot& bot = MakeBot("Bot", true);
    // Created after both characters, because the spawner lists those it finds in the scene.
    Spawner();
    // Dealing the records also creates the tags, which is why both floating names exist below
    // without a call to CreateName.
    LeaderBoardData::SetDatas();
    LeaderBoardData::SetPlayerData("Zoe");
    ASSERT_TRUE(bot.followTmp && player.followTmp);
    EXPECT_EQ(player.followTmp->text, "Zoe");
    EXPECT_NE(bot.followTmp->text, "");
    game::GameController::SetState(game::GameState::Playing);
    gc->GameOver(false);
    EXPECT_EQ(bot.followTmp->text, "");
    EXPECT_EQ(player.followTmp->text, "");
    EXPECT_EQ(bot.hwp->info->text, "");
}

}  // namespace
