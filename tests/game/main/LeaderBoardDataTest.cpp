#include "game/main/LeaderBoardData.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/render/RichText.h"
#include "game/main/A.h"
#include "game/rivals/RivalsWorld.h"

namespace {

using game::LeaderBoardData;
using game::LeaderBoardDatas;

std::shared_ptr<LeaderBoardData> Rec(const char* name, float score, bool player = false, bool live = true) {
    return std::make_shared<LeaderBoardData>(name, score, 0.0f, player, live, eng::Color::white());
}

std::vector<std::string> Names(const LeaderBoardDatas& d) {
    std::vector<std::string> out;
    for (const auto& r : d) out.push_back(r->name);
    return out;
}

TEST(LeaderBoardDataSort, LiveFirstEachPartHighestScoreFirst) {
    struct Case {
        LeaderBoardDatas in;
        std::vector<std::string> out;
    } cases[] = {
        {{Rec("bot5", 5), Rec("player9", 9, true, false), Rec("bot7", 7)}, {"bot7", "bot5", "player9"}},
        {{Rec("out1", 1, false, false), Rec("out3", 3, false, false), Rec("a", -2), Rec("b", 0)},
         {"b", "a", "out3", "out1"}},
        {{Rec("first", 4), Rec("second", 4), Rec("third", 4)}, {"first", "second", "third"}},
        {{}, {}},
    };
    for (auto& c : cases) {
        LeaderBoardDatas d = c.in;
        LeaderBoardData::Sort(d);
        EXPECT_EQ(Names(d), c.out);
    }
}

TEST(LeaderBoardDataPlayerIdx, FirstPlayerRecordOrMinusOne) {
    EXPECT_EQ(LeaderBoardData::PlayerIdx({Rec("a", 1), Rec("b", 2)}), -1);
    EXPECT_EQ(LeaderBoardData::PlayerIdx({}), -1);
    EXPECT_EQ(LeaderBoardData::PlayerIdx({Rec("a", 1), Rec("me", 2, true), Rec("me2", 3, true)}), 1);
}

TEST(LeaderBoardDataFormat, FillsEveryOccurrenceAndLeavesTheRest) {
    LeaderBoardData quinn("Quinn", 12.5f, 0, false, true, eng::Color::white());
    struct Case {
        const char* format;
        int place;
        const char* out;
    } cases[] = {
        {"(place). (name)", 3, "3. Quinn"},        {"no placeholders here", 3, "no placeholders here"},
        {"(name) vs (name)", 1, "Quinn vs Quinn"}, {"(score) / (score2) #(place)", 10, "12.5 / 0 #10"},
        {"(nam)(score", 1, "(nam)(score"},         {"", 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quinn.Format(c.format, c.place), c.out) << c.format;
}

// A typed name is shown as typed in the board's rich text: "<size=300>" once covered the HUD.
TEST(LeaderBoardDataFormat, ANameThatLooksLikeMarkupIsShownAsTyped) {
    LeaderBoardData big("<size=300>BIG</size>", 1, 0, true, true, eng::Color::white());
    const std::string text = big.Format("<color=red>(place).</color> (name)", 1);
    EXPECT_EQ(eng::RichText::Strip(text), "1. <size=300>BIG</size>");
    std::vector<eng::StyledChar> chars;
    eng::RichText::Parse(text, eng::Color::white(), 20, true, chars);
    for (const eng::StyledChar& c : chars) EXPECT_EQ(c.sizeScale, 1);
}

TEST(LeaderBoardDataFormat, ScoresInTheirShortestPlainForm) {
    struct Case {
        float score;
        const char* text;
    } cases[] = {{0, "0"},       {-0.0f, "0"},       {12.5f, "12.5"}, {1500, "1500"},
                 {-600, "-600"}, {1e7f, "10000000"}, {0.1f, "0.1"}};
    for (const auto& c : cases) EXPECT_EQ(LeaderBoardData::ScoreText(c.score), c.text) << c.score;
}

TEST(LeaderBoardDataDraw, AlwaysEndsWithAsManyDifferentValuesAsTheListHolds) {
    struct Case {
        std::vector<int> values;
        int n;
        size_t distinct;  // different values among the drawn ones
    } cases[] = {
        {{1, 2, 3, 4}, 3, 3},  // enough values: all different
        {{1, 1, 2}, 3, 2},     // three entries but two values: the old draw never ended
        {{7, 7, 7}, 2, 1},     // one value only
        {{1, 2}, 5, 0},        // fewer entries than picks: drawn with repetition (any count)
        {{}, 3, 0},            // nothing to draw from
    };
    for (const auto& c : cases) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            eng::Random::InitState(seed);
            const std::vector<int> out = LeaderBoardData::Draw(c.values, c.n);
            EXPECT_EQ(out.size(), c.values.empty() ? 0u : size_t(c.n));
            if (c.distinct) {
                EXPECT_EQ(std::set<int>(out.begin(), out.end()).size(), c.distinct);
            }
            for (int v : out) EXPECT_NE(std::find(c.values.begin(), c.values.end(), v), c.values.end());
        }
    }
}

TEST(LeaderBoardDataDraw, TwoHundredNamesGiveTheNinetyEightDifferentOnesThenRepeats) {
    eng::Random::InitState(3);
    const auto names = LeaderBoardData::Draw(game::A::Names(), 200);
    ASSERT_EQ(game::A::Names().size(), 200u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 198u);
}

class LeaderBoardDataDeal : public rivalstest::RivalsWorld {};

TEST_F(LeaderBoardDataDeal, ThreeCharactersNeverShareANameOrAColour) {
    game::Player& player = MakePlayer();
    MakeBot("BotA");
    MakeBot("BotB");
    MakeBot("BotC");
    game::BotSpawner& spawner = Spawner();
    ASSERT_EQ(spawner.characters.size(), 4u);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::InitState(seed);
        LeaderBoardData::SetDatas();
        std::set<std::string> names;
        std::set<std::vector<float>> cols;
        for (const auto& c : spawner.characters) {
            if (c.get() == &player) continue;
            names.insert(c->data->name);
            cols.insert({c->data->col.r, c->data->col.g, c->data->col.b});
            EXPECT_FALSE(c->data->isPlayer);
            EXPECT_TRUE(c->data->isLive);
            EXPECT_EQ(c->data->score, 0);
        }
        ASSERT_EQ(names.size(), 3u) << "seed " << seed;
        ASSERT_EQ(cols.size(), 3u) << "seed " << seed;
    }
    EXPECT_TRUE(player.data->isPlayer);
    EXPECT_EQ(player.data->name, "");
    EXPECT_EQ(player.data->col, gc->playerCol);
}

TEST_F(LeaderBoardDataDeal, AColourListTooShortToStayDistinctStillDeals) {
    MakeBot("BotA");
    MakeBot("BotB");
    MakeBot("BotC");
    game::BotSpawner& spawner = Spawner();
    const eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    gc->botCols = {red, red, blue};  // as many entries as bots, two colours
    eng::Random::InitState(5);
    LeaderBoardData::SetDatas();
    std::set<std::vector<float>> cols;
    for (const auto& c : spawner.characters) cols.insert({c->data->col.r, c->data->col.b});
    EXPECT_EQ(cols.size(), 2u) << "both colours are used before either repeats";
    gc->botCols.clear();  // a scene that clears the list
    LeaderBoardData::SetDatas();
    for (const auto& c : spawner.characters) EXPECT_EQ(c->data->col, eng::Color::white());
}

TEST_F(LeaderBoardDataDeal, RecordsAreSharedAndGetDatasFollowsTheList) {
    game::Player& player = MakePlayer();
    game::Bot& bot = MakeBot("Bot");
    Spawner();
    LeaderBoardData::SetDatas();
    LeaderBoardData::SetPlayerData("Zoe");
    const LeaderBoardDatas datas = LeaderBoardData::GetDatas();
    ASSERT_EQ(datas.size(), 2u);
    EXPECT_EQ(datas[0], player.data) << "the same record, not a copy";
    EXPECT_EQ(datas[1], bot.data);
    EXPECT_EQ(player.data->name, "Zoe");
    bot.data->score = 42;
    EXPECT_EQ(LeaderBoardData::GetDatas()[1]->score, 42);
    eng::Destroy(bot.gameObject());
    Frames(1);
    EXPECT_EQ(LeaderBoardData::GetDatas().size(), 1u) << "a destroyed character drops out";
}

TEST_F(LeaderBoardDataDeal, NoSpawnerNoRecordsAndNoneIsMade) {
    MakePlayer();
    EXPECT_TRUE(LeaderBoardData::GetDatas().empty());
    LeaderBoardData::SetDatas();
    LeaderBoardData::RemoveNames();
    EXPECT_EQ(eng::FindObjectOfType<game::BotSpawner>(), nullptr);
}

}  // namespace
