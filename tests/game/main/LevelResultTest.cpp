#include "game/main/LevelResult.h"

#include <gtest/gtest.h>

#include <memory>

using game::LeaderBoardData;
using game::LevelResult;

TEST(LevelResult, PlaceAmongTheLiveContestantsAndTheNetGain) {
    auto rec = [](const char* name, float score, bool player, bool live = true) {
        return std::make_shared<LeaderBoardData>(name, score, 0, player, live, eng::Color::white());
    };
    const game::LeaderBoardDatas ranking = {rec("Ann", 300, false), rec("Player", 600, true),
                                            rec("Bo", 700, false), rec("Out", 900, false, false),
                                            rec("Cy", 100, false)};
    LevelResult r = LevelResult::Of(ranking, 1000, 1600);
    EXPECT_EQ(r.place, 2);
    EXPECT_EQ(r.contestants, 4) << "a contestant out of the race is not counted";
    EXPECT_EQ(r.netGain, 600);
    EXPECT_TRUE(r.won());
    EXPECT_EQ(r.PlaceText(), "2nd of 4");
    EXPECT_EQ(r.GainText(), "+600");
    EXPECT_FALSE(LevelResult::Of(ranking, 1000, 1000).won()) << "gaining nothing is no win";
    EXPECT_EQ(LevelResult::Of(ranking, 300000, 200000).GainText(), "-100k");
    EXPECT_EQ(LevelResult::Of(ranking, 5, 5).GainText(), "0");
    EXPECT_EQ(LevelResult::Of({rec("Ann", 1, false)}, 0, 1).PlaceText(), "") << "no player record";
}

TEST(LevelResult, Ordinals) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},  {12, "12th"},
                 {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}};
    for (const Case& c : cases) EXPECT_EQ(LevelResult::Ordinal(c.n), c.text);
}
