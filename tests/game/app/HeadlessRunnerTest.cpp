// Runs the real executable headless, as tests, bots and benchmarks do.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {
class Headless : public testsupport::HeadlessRun {};
}  // namespace

TEST_F(Headless, SameSeedAndInputGiveTheSameEventStream) {
    Write("input.json", R"([{"frame": 5, "action": "down", "x": 100, "y": 200},
                            {"t": 0.2, "action": "up", "x": 120, "y": 200}])");
    std::string common = "--headless --scene Demo --frames 200 --seed 42 --input " + Path("input.json");
    Result a = Exec(common + " --prefs " + Path("p1.json") + " --events " + Path("e1.jsonl"));
    Result b = Exec(common + " --prefs " + Path("p2.json") + " --events " + Path("e2.jsonl"));
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    std::string e1 = Slurp(Path("e1.jsonl"));
    EXPECT_FALSE(e1.empty());
    EXPECT_EQ(e1, Slurp(Path("e2.jsonl")));
    EXPECT_NE(e1.find("\"type\":\"press\""), std::string::npos) << "the scripted press reached the game";
    auto summary = nlohmann::json::parse(a.out);
    EXPECT_EQ(summary["frames"], 200);
    EXPECT_EQ(summary["presses"], 1);
    EXPECT_EQ(summary["prefs"]["DemoRuns"], 1);
    EXPECT_EQ(summary["stopped"], "frames");
}

TEST_F(Headless, BadInputGivesOneLineAndTouchesNothing) {
    Write("events.jsonl", "keep me\n");
    Write("bad-script.json", R"([{"frame": 1, "action": "jump", "x": 0, "y": 0}])");
    Write("broken.json", R"([{"frame": 1,)");
    struct Case {
        std::string args, expected;
    } cases[] = {
        {"--headless --bogus", "unknown option \"--bogus\""},
        {"--headless --frames -3", "--frames expects a whole number of at least 1"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --input " + Path("bad-script.json"), "at /0: expected \"action\" down, move or up"},
        {"--headless --input " + Path("broken.json"), "invalid JSON"},
        {"--headless --input " + Path("missing.json"), "input script not found"},
        {"--headless --scene NoSuchScene", "NoSuchScene.json: file not found"},
    };
    for (const Case& c : cases) {
        Result r = Exec(c.args + " --events " + Path("events.jsonl") + " --prefs " + Path("p.json"));
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
    EXPECT_EQ(Slurp(Path("events.jsonl")), "keep me\n");
    EXPECT_FALSE(fs::exists(Path("p.json")));
}
