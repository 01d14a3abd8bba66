// The crowd's cheers and the live viewers in whole runs of the real executable: good gates make the fans'
// particles climb the meter's tiers, bad gates halve the viewers.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

using nlohmann::json;

namespace {

class FansHeadless : public testsupport::HeadlessRun {
protected:
    // Runs level 1 to its end and keeps the event stream.
    void Run(const std::string& autoplay) {
        Play("--seed 1 --until-state LevelCompleted --frames 4800 --autoplay " + autoplay);
        ASSERT_FALSE(HasFailure()) << "the run failed";
    }
    // Every viewer report in order, each with what the feed would have without it: the previous report
    // plus 4 a frame. A gate or an ice patch reports in the frame it changes the count.
    struct Report {
        int viewers, before;
        bool gate;
    };
    std::vector<Report> Reports() const {
        std::vector<Report> out;
        std::vector<json> viewers = Of("viewers"), gates = Of("gate");
        for (size_t i = 0; i < viewers.size(); ++i) {
            bool gate = false;
            for (const json& g : gates) gate = gate || g["frame"] == viewers[i]["frame"];
            int before = i == 0
                             ? 0
                             : viewers[i - 1]["viewers"].get<int>() +
                                   4 * (viewers[i]["frame"].get<int>() - viewers[i - 1]["frame"].get<int>());
            out.push_back({viewers[i]["viewers"].get<int>(), before, gate});
        }
        return out;
    }
    size_t IcePatchesTouched() const {
        size_t n = 0;
        for (const json& z : Of("zone")) n += z["zone"] == "Ice";
        return n;
    }
};

}  // namespace

TEST_F(FansHeadless, GoodGatesClimbTheTiersThroughTheFansCheers) {
    Run("good");
    ASSERT_EQ(Of("gate").size(), 3u);
    std::vector<int> tiers;
    for (const json& t : Of("tier")) tiers.push_back(t["tier"]);
    ASSERT_FALSE(tiers.empty()) << "the meter never moved";
    // One tier at a time (the fans' boos at an ice patch can take one back).
    for (size_t i = 1; i < tiers.size(); ++i) EXPECT_EQ(std::abs(tiers[i] - tiers[i - 1]), 1);
    EXPECT_GE(tiers.back(), 2) << "a good run reaches at least Macro";
    for (const json& g : Of("gate")) EXPECT_TRUE(g["good"].get<bool>());
    std::vector<Report> reports = Reports();
    ASSERT_EQ(reports.size(), 3 + IcePatchesTouched())
        << "one viewer report per gate or ice patch, not per frame";
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_EQ(reports[i].viewers, reports[i].before * 2) << i;
}

TEST_F(FansHeadless, BadGatesHalveTheViewers) {
    Run("bad");
    std::vector<json> gates = Of("gate");
    std::vector<Report> reports = Reports();
    ASSERT_EQ(gates.size(), 3u);
    ASSERT_EQ(reports.size(), 3 + IcePatchesTouched());
    for (const json& g : gates) EXPECT_FALSE(g["good"].get<bool>());
    // A bad gate halves what the feed has reached (whole-number division); an ice patch doubles it.
    for (size_t i = 1; i < reports.size(); ++i)
        EXPECT_EQ(reports[i].viewers, reports[i].gate ? reports[i].before / 2 : reports[i].before * 2) << i;
    EXPECT_TRUE(Of("tier").empty()) << "boos cannot take the meter below Nano";
}
