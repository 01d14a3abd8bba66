// A losing level looks and sounds like one; a winning one like a win. The real executable, headless.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

class LevelEnd : public testsupport::HeadlessRun {
protected:
    // Seed 3's first level, played to its card: never steering (every gate on the divider) or by the
    // good bot.
    void PlayLevel(bool steering) {
        std::string how = "--autoplay good";
        if (!steering) {
            std::ofstream script(Path("taps.json"));
            script << "[";
            for (int t = 1; t < 60; t += 3)
                script << (t > 1 ? "," : "") << R"({"t": )" << t
                       << R"(, "action": "down", "x": 270, "y": 336},)"
                       << R"({"t": )" << t << R"(.1, "action": "up", "x": 270, "y": 336})";
            script << "]";
            how = "--input " + Path("taps.json");
        }
        Play("--scene Main --seed 3 --frames 2300 " + how);
    }
    nlohmann::json First(const std::string& type) const {
        auto all = Of(type);
        return all.empty() ? nlohmann::json() : all.front();
    }
    // The sounds of the frame the level completed in.
    std::vector<std::string> SoundsAtCompletion() const {
        int frame = -1;
        for (const nlohmann::json& s : Of("state"))
            if (s["state"] == "LevelCompleted") frame = s["frame"];
        std::vector<std::string> out;
        for (const nlohmann::json& s : Of("sound"))
            if (s["frame"] == frame) out.push_back(s["name"]);
        return out;
    }
};

}  // namespace

TEST_F(LevelEnd, ALevelThatGainedNothingIsBooedWithADislikedPostAndNoShow) {
    PlayLevel(false);
    nlohmann::json result = First("result");
    ASSERT_FALSE(result.is_null());
    EXPECT_EQ(result["won"], false);
    EXPECT_EQ(result["gain"], 0);
    EXPECT_EQ(result["place"], 5);
    EXPECT_EQ(result["contestants"], 5);
    EXPECT_EQ(SoundsAtCompletion(), (std::vector<std::string>{"boo"}));
    EXPECT_EQ(First("finish")["lights"], 0) << "no beams";
    EXPECT_TRUE(Of("flash").empty()) << "no camera flash";
    nlohmann::json post = First("post");
    EXPECT_EQ(post["good"], false) << "the dislike post";
}

TEST_F(LevelEnd, AWinningLevelIsCelebrated) {
    PlayLevel(true);
    nlohmann::json result = First("result");
    EXPECT_EQ(result["won"], true);
    EXPECT_EQ(result["gain"], 600000);
    EXPECT_EQ(result["place"], 2);
    EXPECT_EQ(SoundsAtCompletion(), (std::vector<std::string>{"finish"}));
    EXPECT_EQ(First("finish")["lights"], 4);
    EXPECT_FALSE(Of("flash").empty());
    EXPECT_EQ(First("post")["good"], true);
}
