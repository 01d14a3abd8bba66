// A level plays the same at every display rate: the real executable, headless, at --fps N.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

namespace {

struct LevelPlayed {
    std::vector<std::string> gates;  // title, side and verdict of each gate, in order
    std::vector<int> viewers;        // the viewer count at each gate
    std::vector<int> drained;        // what each hacker drained from the meter
    std::string state;
    int followers = 0;
};

class FrameRate : public testsupport::HeadlessRun {
protected:
    // The bad bot runs into every hacker and bad gate, so drain and viewers are both exercised. Each run
    // plays the first level (--level 1 keeps the store as it is: a completed run would store level 2,
    // which the level plan builds differently).
    LevelPlayed PlayAt(int fps) {
        nlohmann::json summary = Play(
            "--seed 3 --level 1 --autoplay bad --until-state LevelCompleted --fps " + std::to_string(fps));
        LevelPlayed l;
        for (const nlohmann::json& g : Of("gate")) {
            l.gates.push_back(g["title"].get<std::string>() + "/" + g["side"].get<std::string>() +
                              (g["good"].get<bool>() ? "/good" : "/bad"));
            l.viewers.push_back(g["viewers"].get<int>());
        }
        for (const nlohmann::json& h : Of("hacker"))
            if (h["phase"] == "end") l.drained.push_back(h["drained"].get<int>());
        l.state = summary.value("state", "");
        l.followers = summary.value("followersTotal", -1);
        return l;
    }
};

}  // namespace

TEST_F(FrameRate, ALevelPlaysTheSameFrom30To144FramesASecond) {
    const LevelPlayed at60 = PlayAt(60);
    ASSERT_EQ(at60.state, "LevelCompleted");
    ASSERT_EQ(at60.gates.size(), 3u);
    ASSERT_FALSE(at60.drained.empty()) << "the bad bot meets a hacker";
    for (int fps : {30, 90, 120, 144}) {
        SCOPED_TRACE("at " + std::to_string(fps) + " fps");
        const LevelPlayed l = PlayAt(fps);
        EXPECT_EQ(l.state, at60.state);
        EXPECT_EQ(l.gates, at60.gates);
        EXPECT_EQ(l.followers, at60.followers);
        ASSERT_EQ(l.drained.size(), at60.drained.size());
        for (size_t i = 0; i < l.drained.size(); ++i)
            EXPECT_NEAR(l.drained[i], at60.drained[i], 0.01 * at60.drained[i]) << "hacker " << i;
        ASSERT_EQ(l.viewers.size(), at60.viewers.size());
        for (size_t i = 0; i < l.viewers.size(); ++i)
            EXPECT_NEAR(l.viewers[i], at60.viewers[i], 0.01 * at60.viewers[i]) << "gate " << i;
    }
}
