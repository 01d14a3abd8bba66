// The live feed, the finish stage and the post in whole runs of the real executable: the feed greets
// first, then follows the play (a comment right after each gate, never the same text twice in a row),
// laughs only after ice; at the finish the stage wakes once, the
// flash fires and the post counts its likes; the same seed gives the same stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"

using nlohmann::json;

namespace {

constexpr size_t kGreetings = 4;

class FeedHeadless : public testsupport::HeadlessRun {
protected:
    std::vector<json> Social() const {
        std::vector<json> out;
        for (const json& e : events)
            if (e["type"] == "comment" || e["type"] == "post" || e["type"] == "finish" ||
                e["type"] == "flash")
                out.push_back(e);
        return out;
    }
    int FrameOf(const std::string& type) const {
        std::vector<json> of = Of(type);
        return of.empty() ? -1 : of.front()["frame"].get<int>();
    }
};

}  // namespace

TEST_F(FeedHeadless, AGoodRunGreetsThenMixesThenTheStageWakesAndThePostCounts) {
    Play("--seed 7 --frames 1800 --autoplay good");
    std::vector<json> comments = Of("comment");
    ASSERT_GT(comments.size(), 10u);
    for (size_t i = 0; i < kGreetings; ++i) EXPECT_EQ(comments[i]["phase"], "greeting") << i;
    int nice = 0;
    for (size_t i = 1; i < comments.size(); ++i) {
        EXPECT_NE(comments[i]["text"], comments[i - 1]["text"]) << i;
        if (i < kGreetings) continue;
        const std::string phase = comments[i]["phase"];
        EXPECT_NE(phase, "laughing") << comments[i].dump() << ": no ice on a good run";
        EXPECT_NE(phase, "greeting") << comments[i].dump();
        nice += phase == "nice";
    }
    EXPECT_GT(nice, 0);
    // Once the greetings are over, a gate is talked about at once.
    int greeted = comments[kGreetings - 1]["frame"];
    for (const json& g : Of("gate")) {
        if (g["frame"].get<int>() <= greeted) continue;
        auto next = std::find_if(comments.begin(), comments.end(), [&](const json& c) {
            return c["frame"].get<int>() >= g["frame"].get<int>();
        });
        ASSERT_NE(next, comments.end());
        EXPECT_LE((*next)["frame"].get<int>() - g["frame"].get<int>(), 1) << g.dump();
    }
    EXPECT_TRUE(std::any_of(comments.begin(), comments.end(),
                            [](const json& c) { return c["phase"] == "nearFinish"; }));
    // The comments come faster as the viewers grow: the last gap is shorter than the first.
    int firstGap = comments[1]["frame"].get<int>() - comments[0]["frame"].get<int>();
    int lastGap = comments.back()["frame"].get<int>() - comments[comments.size() - 2]["frame"].get<int>();
    EXPECT_LT(lastGap, firstGap);

    ASSERT_EQ(Of("finish").size(), 1u) << "the stage wakes once";
    EXPECT_EQ(Of("finish")[0]["audience"], 10);
    EXPECT_EQ(FrameOf("flash"), FrameOf("finish")) << "the photo is taken as the runner crosses";
    std::vector<json> posts = Of("post");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0]["phase"], "start");
    EXPECT_EQ(posts[1]["phase"], "counted");
    EXPECT_EQ(posts[2]["phase"], "gone");
    EXPECT_EQ(posts[0]["frame"].get<int>(), FrameOf("finish") + 1) << "the card starts in the next frame";
    EXPECT_EQ(posts[0]["title"], Of("activity").back()["title"]) << "titled with the last gate's activity";
    EXPECT_EQ(posts[0]["good"], true);
    // 20 frames to grow in, then 58 counting frames to 4,000,000.
    EXPECT_NEAR(posts[1]["frame"].get<int>() - posts[0]["frame"].get<int>(), 77, 3);
}

TEST_F(FeedHeadless, TheFeedLaughsOnlyAfterIceAndNeverTheSameTwice) {
    Play("--seed 7 --frames 1600 --autoplay bad");
    std::vector<json> ice;
    for (const json& z : Of("zone"))
        if (z["zone"] == "Ice" && z["action"] == "enter") ice.push_back(z);
    ASSERT_FALSE(ice.empty()) << "the bad bot seeks ice";
    std::vector<json> comments = Of("comment");
    int lastLaugh = -1;
    for (size_t i = 0; i < comments.size(); ++i) {
        if (comments[i]["phase"] != "laughing") continue;
        int frame = comments[i]["frame"];
        bool afterIce = false;
        for (const json& z : ice) afterIce = afterIce || z["frame"].get<int>() <= frame;
        EXPECT_TRUE(afterIce) << comments[i].dump();
        if (i > 0) {
            EXPECT_NE(comments[i]["text"], comments[i - 1]["text"]) << comments[i].dump();
        }
        lastLaugh = int(i);
    }
    EXPECT_GE(lastLaugh, 0) << "the feed laughed";
}

TEST_F(FeedHeadless, TheSameSeedGivesTheSameFeed) {
    Play("--seed 11 --frames 1800 --autoplay random");
    std::vector<json> first = Social();
    Play("--seed 11 --frames 1800 --autoplay random");
    EXPECT_EQ(Social(), first);
    EXPECT_FALSE(first.empty());
}
