// The crowd's cheers and the live viewers in whole runs of the real executable: good gates make the fans'
// particles climb the meter's tiers, bad gates halve the viewers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

using nlohmann::json;

namespace {

class FansHeadless : public testsupport::HeadlessRun {
protected:
    // Runs level 1 to its end and keeps the event stream.
    void Run(const std::string& autoplay) {
        Play("--seed 1 --until-state LevelCompleted --frames 2400 --autoplay " + autoplay);
        ASSERT_FALSE(HasFailure()) << "the run failed";
    }
};

}  // namespace

TEST_F(FansHeadless, GoodGatesClimbTheTiersThroughTheFansCheers) {
    Run("good");
    ASSERT_EQ(Of("gate").size(), 3u);
    std::vector<int> tiers;
    for (const json& t : Of("tier")) tiers.push_back(t["tier"]);
    ASSERT_FALSE(tiers.empty()) << "the meter never moved";
    for (size_t i = 1; i < tiers.size(); ++i)
        EXPECT_EQ(tiers[i], tiers[i - 1] + 1) << "tiers climb one by one";
    EXPECT_GE(tiers.back(), 2) << "a good run reaches at least Macro";
    for (const json& g : Of("gate")) EXPECT_TRUE(g["good"].get<bool>());
    std::vector<json> viewers = Of("viewers");
    ASSERT_EQ(viewers.size(), 3u) << "one viewer report per gate, not per frame";
    for (size_t i = 1; i < viewers.size(); ++i) {
        int before = viewers[i - 1]["viewers"].get<int>() +
                     4 * (viewers[i]["frame"].get<int>() - viewers[i - 1]["frame"].get<int>());
        EXPECT_EQ(viewers[i]["viewers"].get<int>(), before * 2) << "gate " << i;
    }
}

TEST_F(FansHeadless, BadGatesHalveTheViewers) {
    Run("bad");
    std::vector<json> viewers = Of("viewers"), gates = Of("gate");
    ASSERT_EQ(viewers.size(), 3u);
    ASSERT_EQ(gates.size(), 3u);
    for (size_t i = 0; i < gates.size(); ++i) {
        EXPECT_FALSE(gates[i]["good"].get<bool>());
        EXPECT_EQ(gates[i]["viewers"], viewers[i]["viewers"]);
        EXPECT_EQ(gates[i]["frame"], viewers[i]["frame"]);
    }
    // The feed grows by 4 a frame; a bad gate halves what it has reached (whole-number division).
    for (size_t i = 1; i < viewers.size(); ++i) {
        int before = viewers[i - 1]["viewers"].get<int>() +
                     4 * (viewers[i]["frame"].get<int>() - viewers[i - 1]["frame"].get<int>());
        EXPECT_EQ(viewers[i]["viewers"].get<int>(), before / 2) << "gate " << i;
    }
    EXPECT_TRUE(Of("tier").empty()) << "boos cannot take the meter below Nano";
}
