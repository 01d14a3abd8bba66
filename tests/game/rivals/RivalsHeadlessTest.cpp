// The rivals in the real executable headless: the final ranking on the event stream, the same for the
// same seed.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

using nlohmann::json;

class RivalsHeadless : public testsupport::HeadlessRun {};

// Plays the same seeded run twice. The first ranking is checked for its rules, and the second must
// equal it in full.
TEST_F(RivalsHeadless, TheResultScreenReportsTheRankingAndTheSameSeedGivesTheSameOne) {
    Play("--scene Main --seed 4 --autoplay good --frames 1800");
    const std::vector<json> first = Of("board");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["screen"], "levelCompleted");
    const json& rows = first[0]["rows"];
    ASSERT_EQ(rows.size(), 5u) << "the runner and Main's four rivals";
    std::set<std::string> names;
    int players = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["place"], int(i) + 1);
        if (i > 0) {
            // Neighbours may tie, so the test asks for scores that never rise from one place to
            // the next.
            EXPECT_GE(rows[i - 1]["score"].get<float>(), rows[i]["score"].get<float>());
        }
        names.insert(rows[i]["name"].get<std::string>());
        if (rows[i]["player"].get<bool>()) {
            ++players;
            EXPECT_EQ(rows[i]["name"], "Player") << "the name the menu stored";
            EXPECT_EQ(rows[i]["score"], 600) << "three good gates: 600k";
        }
    }
    EXPECT_EQ(players, 1);
    // The set drops duplicates, so five names for five rows means that no two contestants share
    // one.
    EXPECT_EQ(names.size(), 5u);

    // Stored preferences outlive a run; removing them lets the second run start without anything
    // the first one saved.
    std::filesystem::remove(Path("prefs.json"));
    Play("--scene Main --seed 4 --autoplay good --frames 1800");
    EXPECT_EQ(Of("board"), first);
}

}  // namespace
