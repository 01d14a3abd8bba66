// Runs the real executable headless, as tests, bots and benchmarks do.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ScopedEnv;

class Headless : public testsupport::HeadlessRun {
protected:
    // The user's data folder of every run is a scratch folder: nothing a test runs may reach the
    // real one.
    ScopedEnv dataHome{"XDG_DATA_HOME", Path("user-data")};
    ScopedEnv storeFromEnv{"SPOTLIGHT_PREFS", std::nullopt};
};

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
    Write("far-frame.json", R"([{"frame": 4294967296, "action": "down", "x": 0, "y": 0}])");
    Write("far-time.json", R"([{"t": 40000000, "action": "down", "x": 0, "y": 0}])");
    fs::create_directories(Path("folder"));
    Write("folder/keep.txt", "mine");
    const std::string folder = Path("folder");
    struct Case {
        std::string args, expected;
    } cases[] = {
        {"--headless --bogus", "unknown option \"--bogus\""},
        {"--headless --frames -3", "--frames expects a whole number of at least 1"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --fps 0", "--fps expects a whole number of at least 1"},
        {"--headless --fps 5000", "--fps expects at most 1000"},
        {"--headless --autoplay thumbs", "--autoplay expects good, bad, random or thumb"},
        {"--headless --input " + Path("bad-script.json"), "at /0: expected \"action\" down, move or up"},
        {"--headless --input " + Path("broken.json"), "invalid JSON"},
        {"--headless --input " + Path("missing.json"), "missing.json: file not found"},
        {"--headless --input " + Path("far-frame.json"), "at /0: \"frame\" expects a whole number"},
        {"--headless --input " + Path("far-time.json"), "at /0: \"t\" expects seconds"},
        {"--headless --scene NoSuchScene", "NoSuchScene.json: file not found"},
        // Text that is not UTF-8 could not be written to the event stream or the summary.
        {"--headless --until-state 'Play\xff'", "--until-state expects UTF-8 text"},
        {"--headless --until-state playing", "--until-state expects one of Starting, Playing, Pause,"},
        {"--headless --scene 'Ma\xc3in'", "--scene expects UTF-8 text"},
        {"--headless --input '" + Path("\xed\xa0\x80.json") + "'", "--input expects UTF-8 text"},
        // A folder where a file is expected is left as it is.
        {"--headless --prefs " + folder, "--prefs: " + folder + " is a folder, not a file"},
        {"--headless --input " + folder, "--input: " + folder + " is a folder, not a file"},
        {"--headless --remote-config " + folder, "--remote-config: " + folder + " is a folder, not a file"},
        {"--headless --events " + folder, "--events: " + folder + " is a folder, not a file"},
    };
    for (const Case& c : cases) {
        // The refused option comes last, so it wins over the defaults given first.
        Result r = Exec("--events " + Path("events.jsonl") + " --prefs " + Path("p.json") + " " + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.substr(0, r.err.find('\n')).find(c.expected), std::string::npos) << c.args << "\n"
                                                                                         << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
    EXPECT_EQ(Slurp(Path("events.jsonl")), "keep me\n");
    EXPECT_FALSE(fs::exists(Path("events.jsonl.tmp")));
    EXPECT_FALSE(fs::exists(Path("p.json")));
    EXPECT_EQ(Slurp(Path("folder/keep.txt")), "mine");
    EXPECT_FALSE(fs::exists(Path("folder.corrupt")));
    EXPECT_FALSE(fs::exists(Path("user-data")));
}

// The run ends in the frame the game enters the state asked for, or runs its frames when it never does.
TEST_F(Headless, UntilStateEndsTheRunInTheFrameTheStateIsEntered) {
    struct Case {
        std::string state, stopped;
    } cases[] = {
        {"Playing", "state"},
        {"LevelCompleted", "state"},
        {"GameOver", "frames (state GameOver not reached)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        fs::remove(Path("prefs.json"));
        nlohmann::json summary = Play("--seed 7 --autoplay good --frames 3000 --until-state " + c.state);
        EXPECT_EQ(summary["stopped"], c.stopped);
        std::vector<nlohmann::json> states = Of("state");
        ASSERT_FALSE(states.empty());
        if (c.stopped != "state") {
            EXPECT_EQ(summary["frames"], 3000);
            continue;
        }
        EXPECT_EQ(states.back()["state"], c.state);
        EXPECT_EQ(summary["frames"], states.back()["frame"]);
        EXPECT_EQ(summary["state"], c.state);
    }
}

TEST_F(Headless, WarningsOfTheStoreLoadReachTheStreamAndTheSummary) {
    Write("prefs.json", "{\"Level\": 3,");
    nlohmann::json summary = Play("--scene Demo --frames 5");
    std::vector<nlohmann::json> logs = Of("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs[0]["level"], "warning");
    EXPECT_NE(logs[0]["message"].get<std::string>().find("prefs.json"), std::string::npos) << logs[0].dump();
    EXPECT_EQ(summary["warnings"], logs.size());
}

// Text from outside the command line (here a store path from the environment) that is not UTF-8
// reaches the stream with its bad bytes replaced.
TEST_F(Headless, TextThatIsNotUtf8IsMadeValidInTheStream) {
    const std::string store = Path("store-\xff.json");
    Write("store-\xff.json", "not a store");
    ScopedEnv env("SPOTLIGHT_PREFS", store);
    Result r = Exec("--headless --scene Demo --frames 5 --events " + Path("events.jsonl"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string message;
    std::ifstream in(Path("events.jsonl"));
    for (std::string line; std::getline(in, line);) {
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["type"] == "log") message = e["message"];
    }
    EXPECT_NE(message.find("store-\xef\xbf\xbd.json"), std::string::npos) << message;
    EXPECT_EQ(nlohmann::json::parse(r.out)["warnings"], 1);
}

// Analytics events are kept beside the store the run uses, never in the user's data folder.
TEST_F(Headless, TheAnalyticsFileFollowsTheStore) {
    struct Case {
        std::string args;
        std::optional<std::string> storeFromEnv;
        std::string folder;
    } cases[] = {
        {"--prefs " + Path("flag/p.json"), std::nullopt, Path("flag")},
        {"", Path("env/p.json"), Path("env")},
    };
    for (const Case& c : cases) {
        ScopedEnv env("SPOTLIGHT_PREFS", c.storeFromEnv);
        Result r = Exec("--headless --frames 200 --seed 1 " + c.args);
        ASSERT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
        std::string analytics = Slurp(fs::path(c.folder) / "analytics.jsonl");
        EXPECT_NE(analytics.find("\"level_00001\""), std::string::npos) << c.args << "\n" << analytics;
        EXPECT_TRUE(fs::exists(fs::path(c.folder) / "p.json")) << c.args;
    }
    EXPECT_FALSE(fs::exists(Path("user-data"))) << "the run wrote into the user's data folder";
}

// The stream goes to FILE.tmp as the run goes (nothing piles up in memory) and replaces FILE only when
// the run ends well: a run killed half-way leaves FILE as it was and what it saw so far beside it.
TEST_F(Headless, TheStreamIsWrittenAsTheRunGoes) {
    Write("events.jsonl", "keep me\n");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string cmd = "exec " + binary +
                          " --headless --autoplay good --frames 10000000 --seed 1 --prefs " + Path("p.json") +
                          " --events " + Path("events.jsonl") + " >/dev/null 2>&1";
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const fs::path partial = Path("events.jsonl.tmp");
    std::string seen;
    for (int i = 0; i < 3000 && seen.find("\"type\":\"gate\"") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        seen = Slurp(partial);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_NE(seen.find("\"type\":\"gate\""), std::string::npos) << "no gate event reached " << partial;
    EXPECT_EQ(Slurp(Path("events.jsonl")), "keep me\n");
    std::ifstream in(partial);
    for (std::string line; std::getline(in, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}
