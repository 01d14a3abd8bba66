// The bot against the track's hazards, through the real executable headless: `bad` runs into hackers and
// the stream shows each attack and its drain, `good` keeps clear of hackers and ice and completes the
// level, a seed replays byte for byte, and a run that has ended moves the meter no more.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class AutoplayHazards : public testsupport::HeadlessRun {
protected:
    json Run(const std::string& mode, int seed = 1) {
        return Play("--scene Main --until-state LevelCompleted --frames 7200 --seed " + std::to_string(seed) +
                    " --autoplay " + mode);
    }
    int StateFrame(const std::string& state) const {
        for (const json& e : Of("state"))
            if (e["state"] == state) return e["frame"];
        return -1;
    }
    std::vector<json> Hacker(const std::string& phase) const {
        std::vector<json> out;
        for (const json& e : Of("hacker"))
            if (e["phase"] == phase) out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(AutoplayHazards, BadRunsIntoHackersAndEachAttackDrainsTheMeter) {
    json summary = Run("bad");
    ASSERT_GT(StateFrame("LevelCompleted"), 0) << "the attacks must not keep her from the finish";
    std::vector<json> starts = Hacker("start"), ends = Hacker("end");
    ASSERT_GE(starts.size(), 3u) << "the bad bot seeks the hackers of the four slots";
    ASSERT_EQ(ends.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        int length = ends[i]["frame"].get<int>() - starts[i]["frame"].get<int>();
        EXPECT_NEAR(length, 180, 2) << "an attack lasts three seconds";
        EXPECT_EQ(ends[i]["name"], starts[i]["name"]);
        EXPECT_NEAR(ends[i]["drained"].get<int>(), 545, 8) << "1 to 5 a frame, then 6";
        EXPECT_TRUE(ends[i].contains("meter"));
    }
    EXPECT_EQ(summary["errors"], 0);
}

TEST_F(AutoplayHazards, GoodKeepsClearOfHackersAndIceAndCompletesTheLevel) {
    for (int seed : {1, 2, 5}) {
        json summary = Run("good", seed);
        EXPECT_GT(StateFrame("LevelCompleted"), 0) << "seed " << seed;
        EXPECT_EQ(StateFrame("GameOver"), -1) << "seed " << seed;
        EXPECT_TRUE(Of("hacker").empty()) << "seed " << seed << ": " << Of("hacker").front().dump();
        for (const json& z : Of("zone")) EXPECT_NE(z["zone"], "Ice") << "seed " << seed << ": " << z.dump();
        for (const json& g : Of("gate")) EXPECT_TRUE(g["good"].get<bool>()) << "seed " << seed;
        EXPECT_EQ(summary["errors"], 0);
    }
}

TEST_F(AutoplayHazards, TheSameSeedGivesTheSameStream) {
    Run("random", 7);
    std::string first = Slurp(dir / "events.jsonl");
    ASSERT_NE(first.find("\"hacker\""), std::string::npos) << "a random run meets hackers too";
    fs::remove(dir / "prefs.json");  // the second run starts from the same stored progress
    Run("random", 7);
    EXPECT_EQ(Slurp(dir / "events.jsonl"), first);
}

TEST_F(AutoplayHazards, AfterATimeOutNothingMovesTheMeter) {
    // Six seconds of play: the run ends while the fans' cheers for the first gate are still in flight.
    fs::path assets = AssetsWithGameTime(6);
    Play("--scene Main --seed 1 --autoplay good --frames 900 --assets " + assets.string());
    int over = StateFrame("GameOver");
    ASSERT_GT(over, 0);
    for (const char* type : {"tier", "followers", "gate", "hacker"})
        for (const json& e : Of(type)) EXPECT_LE(e["frame"].get<int>(), over) << e.dump();
}
