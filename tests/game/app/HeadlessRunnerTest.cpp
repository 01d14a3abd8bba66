// Runs the real executable headless, as tests, bots and benchmarks do.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode;
    std::string out;
    std::string err;
};

class Headless : public ::testing::Test {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("sr-headless-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const char* bin = std::getenv("SR_BINARY");
        if (!bin) GTEST_SKIP() << "SR_BINARY is not set (run through ctest)";
        binary = bin;
    }
    void TearDown() override { fs::remove_all(dir); }

    RunResult Exec(const std::string& args) {
        std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
        std::string cmd = binary + " " + args + " >" + out + " 2>" + err;
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    std::string Path(const char* name) { return (dir / name).string(); }
    static std::string Slurp(const std::string& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::string binary;
};

}  // namespace

TEST_F(Headless, SameSeedAndInputGiveTheSameEventStream) {
    Write("input.json", R"([{"frame": 5, "action": "down", "x": 100, "y": 200},
                            {"t": 0.2, "action": "up", "x": 120, "y": 200}])");
    std::string common = "--headless --scene Demo --frames 200 --seed 42 --input " + Path("input.json");
    RunResult a = Exec(common + " --prefs " + Path("p1.json") + " --events " + Path("e1.jsonl"));
    RunResult b = Exec(common + " --prefs " + Path("p2.json") + " --events " + Path("e2.jsonl"));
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
        RunResult r = Exec(c.args + " --events " + Path("events.jsonl") + " --prefs " + Path("p.json"));
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
    EXPECT_EQ(Slurp(Path("events.jsonl")), "keep me\n");
    EXPECT_FALSE(fs::exists(Path("p.json")));
}
