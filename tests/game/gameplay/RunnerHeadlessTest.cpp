// The runner's three outcomes, through the real executable headless (as players' runs, bots and
// benchmarks go): the level completed, a fall off the narrow tile, the time limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class RunnerHeadless : public testsupport::HeadlessRun {
protected:
    // Runs level "Main" with seed 1 and returns its summary; the event stream lands in `events`.
    json Run(const std::string& args) { return Play("--scene Main --seed 1 " + args); }
    // The frame of the first change to `state`, or -1.
    int StateFrame(const std::string& state) const {
        for (const json& e : Of("state"))
            if (e["state"] == state) return e["frame"];
        return -1;
    }
};

}  // namespace

TEST_F(RunnerHeadless, AutoplayGoodCompletesLevelOneAndReachesLevelTwo) {
    json summary = Run("--autoplay good --frames 2600");
    int completed = StateFrame("LevelCompleted");
    ASSERT_GT(completed, 0) << "the level was not completed";
    EXPECT_EQ(StateFrame("GameOver"), -1);
    int gains = 0, lastTotal = -1;
    for (const json& g : Of("gate"))
        if (g["frame"].get<int>() < completed) {
            EXPECT_TRUE(g["good"].get<bool>()) << g.dump();
            ++gains;
        }
    EXPECT_EQ(gains, 3) << "three gate pairs, each taken on its good side";
    for (const json& f : Of("followers"))
        if (f["frame"].get<int>() < completed) lastTotal = f["total"];
    EXPECT_EQ(lastTotal, 600000);
    EXPECT_EQ(summary["prefs"]["Level"], 2);
    EXPECT_EQ(summary["prefs"]["Followers"], 600000) << "the saved total carries the level's gains";
    EXPECT_GE(Of("scene_load").size(), 2u) << "the next level was loaded";
    EXPECT_EQ(summary["errors"], 0);
}

TEST_F(RunnerHeadless, AutoplayBadTakesEveryBadGateAndTheTotalStaysAtZero) {
    json summary = Run("--autoplay bad --frames 4800");  // hackers hold the bad bot and ice makes it slide
    ASSERT_GT(StateFrame("LevelCompleted"), 0);
    std::vector<json> gates = Of("gate");
    ASSERT_GE(gates.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(gates[i]["good"].get<bool>()) << gates[i].dump();
    for (const json& f : Of("followers")) EXPECT_GE(f["total"].get<int>(), 0);
    EXPECT_EQ(summary["prefs"]["Followers"], 0);
}

TEST_F(RunnerHeadless, WalkingOffTheNarrowTileEndsOnGameOver) {
    // Press to start, then drag far to the right and hold: the runner keeps to x = 7 and walks off
    // where the track narrows at z = 90.
    std::ofstream(dir / "input.json") << R"([{"frame": 20, "action": "down", "x": 400, "y": 800},
        {"frame": 40, "action": "move", "x": 1000, "y": 800}])";
    json summary = Run("--frames 900 --input " + (dir / "input.json").string());
    int over = StateFrame("GameOver");
    ASSERT_GT(over, 0) << "the fall did not end the run";
    EXPECT_EQ(StateFrame("LevelCompleted"), -1);
    // Nine seconds at 10 units per second, plus at most one gate activity (eating stops for 2.2 s).
    EXPECT_GT(over, 20 + 8 * 60);
    EXPECT_EQ(summary["prefs"]["IsWin"], 0);
    EXPECT_FALSE(summary["prefs"].contains("Level")) << "a lost run stores no new level";
}

TEST_F(RunnerHeadless, TheTimeLimitEndsTheRunOnGameOver) {
    // A copy of the assets whose game scene allows five seconds of play.
    fs::path assets = AssetsWithGameTime(5);
    json summary = Run("--autoplay good --frames 900 --assets " + assets.string());
    int playing = StateFrame("Playing"), over = StateFrame("GameOver");
    ASSERT_GT(playing, 0);
    ASSERT_GT(over, 0) << "the time limit did not end the run";
    EXPECT_NEAR(over - playing, 5 * 60, 10);
    for (const json& g : Of("gate"))
        EXPECT_GT(g["frame"].get<int>(), over) << "the first gate lies six seconds in";
    EXPECT_EQ(summary["prefs"]["IsWin"], 0);
}
