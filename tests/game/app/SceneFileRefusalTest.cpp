// A malformed first scene stops the headless runner with one line naming the file, the place and what
// was expected, and exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/HeadlessRun.h"

namespace {

class SceneFileRefusal : public testsupport::HeadlessRun {};

// Builds the deeply nested scenes below; n of zero or less gives an empty text.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

TEST_F(SceneFileRefusal, MalformedFirstSceneGivesOneLineAndExitTwo) {
    // The columns follow from the limit. In the third scene the opening 13 characters open 2
    // levels and each repeat adds 14 characters and 2 levels, so 511 repeats reach level 1024 at
    // column 7167 and the next brace is refused at 7168. In the fourth, 19 characters open 3
    // levels, 1021 brackets fill the limit at column 1040, and 1041 is one too many.
    struct Case {
        std::string scene, expected;
    } cases[] = {
        {R"({"objects": [{"name": 5}]})", "Bad.json: at /objects/0/name: expected a text"},
        {R"({"objects": [{"p": [1e400, 0, 0]}]})",
         "Bad.json:1:21: invalid JSON: number overflow parsing '1e400'"},
        {R"({"objects": [)" + Repeat(R"({"children": [)", 16000) + "{}" + Repeat("]}", 16000) + "]}",
         "Bad.json:1:7168: nested deeper than 1024 levels of arrays and objects"},
        {R"({"objects": [{"p": )" + Repeat("[", 100000) + Repeat("]", 100000) + "}]}",
         "Bad.json:1:1041: nested deeper than 1024 levels of arrays and objects"},
    };
    std::filesystem::create_directories(Path("assets/scenes"));
    for (const Case& c : cases) {
        Write("assets/scenes/Bad.json", c.scene);
        Result r = Exec("--headless --frames 5 --assets " + Path("assets") + " --scene Bad --prefs " +
                        Path("prefs.json") + " --events " + Path("events.jsonl"));
        // The nested scenes run to over a hundred thousand characters, so failure messages quote
        // just the start.
        std::string shown = c.scene.substr(0, 60);
        EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.err.substr(0, 300);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << "\n" << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << shown << "\n" << r.err.substr(0, 300);
        EXPECT_TRUE(r.out.empty()) << shown;
    }
}
