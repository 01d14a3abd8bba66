#pragma once
// A test fixture that runs the real executable headless (as players' runs, bots and benchmarks go) in a
// scratch folder of its own, and reads back what it printed and the event stream it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

class HeadlessRun : public ::testing::Test {
protected:
    struct Result {
        int exitCode;
        std::string out;
        std::string err;
    };

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("sr-headless-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
                                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string binary;
    std::vector<nlohmann::json> events;

    void SetUp() override {
        const char* bin = std::getenv("SR_BINARY");
        if (!bin) GTEST_SKIP() << "SR_BINARY is not set (run through ctest)";
        binary = bin;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Runs the executable with args; standard output and error are kept.
    Result Exec(const std::string& args) {
        std::string out = Path("stdout"), err = Path("stderr");
        int status = std::system((binary + " " + args + " >" + out + " 2>" + err).c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
    }
    /// Runs a headless game with its own store and event stream; expects success, loads `events` and
    /// returns the closing summary.
    nlohmann::json Play(const std::string& args) {
        Result r = Exec("--headless --prefs " + Path("prefs.json") + " --events " + Path("events.jsonl") +
                        " " + args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        events.clear();
        std::ifstream in(Path("events.jsonl"));
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return r.out.empty() ? nlohmann::json() : nlohmann::json::parse(r.out);
    }
    /// The events of one type, in order.
    std::vector<nlohmann::json> Of(const std::string& type) const {
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& e : events)
            if (e["type"] == type) out.push_back(e);
        return out;
    }
    /// A copy of the game's assets in the scratch folder whose game scene allows `seconds` of play;
    /// returns the copy's folder, for --assets.
    std::filesystem::path AssetsWithGameTime(int seconds) const {
        std::filesystem::path assets = dir / "assets";
        std::filesystem::copy(SR_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
        std::filesystem::path main = assets / "scenes" / "Main.json";
        std::string text = Slurp(main);
        const std::string key = "\"gameTime\"";
        size_t at = text.find(key);
        size_t colon = at == std::string::npos ? at : text.find_first_not_of(" \t\n", at + key.size());
        if (colon == std::string::npos || text[colon] != ':') {
            ADD_FAILURE() << "the game scene has no \"gameTime\": " << main;
            return assets;
        }
        size_t number = text.find_first_not_of(" \t\n", colon + 1);
        size_t end = text.find_first_not_of("0123456789.", number);
        text.replace(number, end - number, std::to_string(seconds));
        std::ofstream(main) << text;
        return assets;
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace testsupport
