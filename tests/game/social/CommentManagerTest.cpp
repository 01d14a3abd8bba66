#include "game/social/CommentManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "tests/game/gameplay/GameWorld.h"

using game::CommentManager;

TEST(CommSpeed, IntervalFollowsTheViewersAndExactBoundsKeepIt) {
    struct Case {
        int viewers;
        float interval;
    } cases[] = {{0, 2},        {4999, 2},  {5000, 9},     {5001, 1.7f},   {9999, 1.7f},  {10000, 9},
                 {10001, 1.4f}, {15000, 9}, {15001, 1.1f}, {20000, 9},     {29999, 0.8f}, {30000, 9},
                 {30001, 0.7f}, {50000, 9}, {50001, 0.4f}, {2000000, 0.4f}};
    // 9 stands for "whatever it was before".
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CommentManager::CommSpeed(c.viewers, 9), c.interval) << c.viewers;
}

TEST(LiveClock, MinutesAndSecondsRoundHalfToEven) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"},    {9.4f, "00:09"}, {65.2f, "01:05"}, {59.6f, "00:60"},
                 {2.5f, "00:02"}, {3.5f, "00:04"}, {600, "10:00"},   {125, "02:05"}};
    for (const Case& c : cases) EXPECT_EQ(CommentManager::LiveClock(c.seconds), c.text) << c.seconds;
}

namespace {

class Feed : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& o = eng::SceneObject::Create("CommentManager");
        feed = &o.AddComponent<CommentManager>();
        label = &eng::SceneObject::Create("Viewers").AddComponent<eng::Text>();
        feed->viewersTxt = label;
        eng::Events::SetSink([this](const std::string& line) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["type"] == "viewers") viewers.push_back(e["viewers"]);
        });
    }
    void TearDown() override { eng::Events::ClearSink(); }
    CommentManager* feed = nullptr;
    eng::Text* label = nullptr;
    std::vector<int> viewers;
};

}  // namespace

TEST_F(Feed, GrowsByFourEachFrameShownShortWithoutEvents) {
    Frames(10);
    EXPECT_EQ(feed->watchCounter, 40);
    EXPECT_EQ(label->text, "40");
    feed->watchCounter = 1496;
    Frames(1);
    EXPECT_EQ(label->text, game::Player::ShortNumber(1500));
    EXPECT_TRUE(viewers.empty()) << "the steady growth is not an event";
}

TEST_F(Feed, DoublingAndHalvingReportTheNewCount) {
    Frames(1);
    feed->SetEnabled(false);  // hold the count still
    feed->watchCounter = 7;
    feed->HalveViewers();
    EXPECT_EQ(feed->watchCounter, 3);
    feed->DoubleViewers();
    EXPECT_EQ(feed->watchCounter, 6);
    EXPECT_EQ(viewers, (std::vector<int>{3, 6}));
    EXPECT_EQ(label->text, "6");
    feed->watchCounter = 2000000000;
    feed->DoubleViewers();
    EXPECT_GT(feed->watchCounter, 0) << "doubling saturates instead of wrapping";
}

TEST_F(Feed, GatesThroughTheRulesDoubleAndHalveTheFeed) {
    eng::SceneObject& root = eng::Instantiate(eng::Resources::Require("Level/World"));
    game::Player* player = root.GetComponentInChildren<game::Player>();
    player->GetComponent<eng::Rigidbody>()->useGravity(false);
    Frames(2);
    game::GameController::State = game::GameState::Playing;
    feed->SetEnabled(false);
    struct Case {
        const char* pair;
        float x;
        int before, after;
    } cases[] = {
        {"GreenDoor", 2, 7, 14}, {"GreenDoor", -2, 7, 3}, {"RedDoor", 0, 5, 10}, {"RedDoor", 1, 1, 0}};
    for (const Case& c : cases) {
        feed->watchCounter = c.before;
        eng::Vector3 at = player->transform().position();
        player->transform().position({c.x, at.y, at.z});
        eng::SceneObject& gate = eng::Instantiate(eng::Resources::Require("Collectable/GateGroup"),
                                                  {0, 0, at.z}, eng::Quaternion::identity());
        gate.name(c.pair);
        Frames(3);
        EXPECT_EQ(feed->watchCounter, c.after) << c.pair << " at x " << c.x;
    }
    EXPECT_EQ(viewers, (std::vector<int>{14, 3, 10, 0}));
}
