#include "game/social/CommentManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Player.h"
#include "game/main/GameController.h"
#include "game/social/EmojiArt.h"
#include "game/social/ReactionCount.h"
#include "tests/game/gameplay/GameWorld.h"

using game::CommentManager;

// The bands exclude their bounds: 4999 viewers give 2 s and 5001 give 1.7 s, but 5000 belongs to
// neither, so the interval passed in comes back unchanged.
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

// Rounding comes before the split into minutes and seconds: 59.6 becomes 60 and reads 01:00.
// Halves go to the even second, so 2.5 gives 2 and 3.5 gives 4. Negative times read as zero.
TEST(LiveClock, RoundsTheWholeTimeHalfToEvenSoAMinuteNeverReadsSixtySeconds) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"},    {9.4f, "00:09"}, {65.2f, "01:05"}, {59.6f, "01:00"},  {2.5f, "00:02"},
                 {3.5f, "00:04"}, {600, "10:00"},  {125, "02:05"},   {119.5f, "02:00"}, {-3, "00:00"}};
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
        // Each event arrives as one line of JSON; only the viewer counts are kept, in the order
        // they were sent.
        eng::Events::SetSink([this](const std::string& line) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["type"] == "viewers") viewers.push_back(e["viewers"]);
        });
    }
    // The sink's callback captures this fixture, so it must be cleared before the fixture is
    // destroyed.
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
    // One frame adds 4 and lands exactly on 1500, the value given to ShortNumber for the expected
    // text.
    feed->watchCounter = 1496;
    Frames(1);
    EXPECT_EQ(label->text, game::Player::ShortNumber(1500));
    EXPECT_TRUE(viewers.empty()) << "the steady growth is not an event";
}

TEST_F(Feed, DoublingAndHalvingReportTheNewCount) {
    Frames(1);
    feed->SetEnabled(false);  // hold the count still
    feed->watchCounter = 7;
    // Integer halving drops the remainder, so 7 becomes 3, and doubling afterwards gives 6 rather
    // than 7 again.
    feed->HalveViewers();
    EXPECT_EQ(feed->watchCounter, 3);
    feed->DoubleViewers();
    EXPECT_EQ(feed->watchCounter, 6);
    EXPECT_EQ(viewers, (std::vector<int>{3, 6}));
    EXPECT_EQ(label->text, "6");
    // Twice this value is 4,000,000,000, beyond the 2,147,483,647 that a 32-bit int can hold.
    feed->watchCounter = 2000000000;
    feed->DoubleViewers();
    EXPECT_GT(feed->watchCounter, 0) << "doubling saturates instead of wrapping";
}

TEST_F(Feed, TheViewerCountAndTheLiveClockStandStillWhilePaused) {
    auto& clock = eng::SceneObject::Create("LiveTimer").AddComponent<eng::Text>();
    feed->liveTimerTxt = &clock;
    game::GameController::State = game::GameState::Playing;
    Seconds(2);
    const int viewers = feed->watchCounter;
    EXPECT_EQ(viewers, 480) << "240 a second";
    EXPECT_EQ(clock.text, "00:02");
    eng::Time::timeScale(0);  // what the pause does
    game::GameController::State = game::GameState::Pause;
    Seconds(5);
    EXPECT_EQ(feed->watchCounter, viewers);
    EXPECT_EQ(label->text, "480");
    EXPECT_EQ(clock.text, "00:02");
    eng::Time::timeScale(1);
    game::GameController::State = game::GameState::Playing;
    Seconds(1);
    EXPECT_EQ(feed->watchCounter, viewers + 240);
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
    } cases[] = {{"GreenDoor", 2, 7, 14},
                 {"GreenDoor", -2, 7, 3},
                 {"RedDoor", -2, 5, 10},
                 {"RedDoor", 0, 5, 2},
                 {"RedDoor", 1, 1, 0}};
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
    EXPECT_EQ(viewers, (std::vector<int>{14, 3, 10, 2, 0}));
}

namespace {

struct Comment {
    std::string phase, text;
};

// The feed as the canvas holds it (row template, avatars, reactions), driven one comment at a time.
class Stream : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::Random::InitState(5);  // the feed seeds its own draws from the run's seed
        eng::SceneObject& panel = eng::Instantiate(eng::Resources::Require("UI/Feed"));
        feed = panel.GetComponent<CommentManager>();
        feed->texts = TextsFile();
        eng::Events::SetSink([this](const std::string& line) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["type"] == "comment") comments.push_back({e["phase"], e["text"]});
        });
        Frames(1);
        feed->SetEnabled(false);  // comments come only when the test asks
    }
    void TearDown() override { eng::Events::ClearSink(); }
    // The built-in texts in their fixed order: a feed without a texts file.
    virtual std::string TextsFile() const { return ""; }
    std::vector<std::string> Add(int n) {
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            size_t before = comments.size();
            feed->AddComment();
            texts.push_back(comments.size() > before ? comments.back().text : "");
        }
        return texts;
    }
    static std::string RowText(eng::SceneObject& row) {
        return row.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<eng::Text>()->text;
    }
    CommentManager* feed = nullptr;
    std::vector<Comment> comments;
};

}  // namespace

// The text index is not reset when the greetings end: it goes on at 3 and 4 and then wraps to 0.
// Nice and mean comments share it, so the phase is random but the position in either list is
// known.
TEST_F(Stream, GreetsFourTimesThenMixesFromTextThree) {
    EXPECT_EQ(Add(4),
              (std::vector<std::string>{"Hi pretty", "Your finally here", "Good morning", "Hello there"}));
    EXPECT_FALSE(feed->greetingComms);
    Add(3);
    for (int i = 4; i < 7; ++i) EXPECT_NE(comments[size_t(i)].phase, "greeting");
    // Text indices 3, 4, then 0, from either list.
    const char* expected[][2] = {
        {"So pretty", "Wow so bad"}, {"This is awesome..", "Get good"}, {"Wow so cool", "You suck"}};
    for (int i = 0; i < 3; ++i) {
        const Comment& c = comments[size_t(4 + i)];
        EXPECT_EQ(c.text, c.phase == "nice" ? expected[i][0] : expected[i][1]) << i;
    }
}

TEST_F(Stream, LaughingFromTextTwoShowsTheLastTwoThenReturnsToTextZero) {
    Add(4);
    // Starting at 2 leaves two laughing texts to show. After them the flag clears itself and the
    // index returns to 0, where the next nice or mean comment picks up.
    feed->txtCount = 2;
    feed->laughComms = true;
    EXPECT_EQ(Add(2), (std::vector<std::string>{"This live so funny xD", "Steam fail 2021 lmao"}));
    EXPECT_EQ(comments[4].phase, "laughing");
    EXPECT_FALSE(feed->laughComms);
    Add(1);
    EXPECT_TRUE(comments[6].text == "Wow so cool" || comments[6].text == "You suck") << comments[6].text;
}

// Three nice comments to one mean is a share of 0.75. Over 2000 draws the spread is about 0.01, so
// the 0.04 tolerance leaves room for chance but still catches a wrong ratio.
TEST_F(Stream, NiceAndMeanComeThreeToOne) {
    Add(4);
    // The four greetings are posted first and then skipped below, since they are neither nice nor
    // mean.
    int nice = 0, n = 2000;
    Add(n);
    for (size_t i = 4; i < comments.size(); ++i) nice += comments[i].phase == "nice";
    EXPECT_NEAR(double(nice) / n, 0.75, 0.04);
}

TEST_F(Stream, RowsSettleUpwardsAndFadeNewestFirst) {
    Add(5);
    // Rows move and fade in the feed's own frame update, so it has to be enabled again for them to
    // settle.
    feed->SetEnabled(true);
    Frames(100);  // under the 2 s interval: they settle with no new comment
    ASSERT_EQ(feed->personComments.size(), 6u) << "five rows and the template";
    for (int i = 0; i < 5; ++i) {
        eng::SceneObject& row = *feed->personComments[size_t(i)];
        auto* rt = row.GetComponent<eng::RectTransform>();
        // The fifth row is checked for its fade only, not for its position.
        if (i < 4) {
            EXPECT_NEAR(rt->anchoredPosition.y, feed->anchPos.y + 110.0f * float(i), 0.5f) << i;
        }
        float alpha =
            row.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<eng::Text>()->color.a;
        // Each step back costs 0.3: the alphas are 1, 0.7, 0.4 and 0.1, and the fifth would be
        // −0.2, which is held at 0.
        EXPECT_NEAR(alpha, std::max(0.0f, 1 - 0.3f * float(i)), 1e-4) << i;
    }
    EXPECT_EQ(RowText(*feed->personComments[0]), comments.back().text) << "newest first";
    EXPECT_FALSE(feed->personComments[4]->activeSelf()) << "a row no longer seen is put away";
}

TEST_F(Stream, ReactionSitsAtItsTextsOffset) {
    Add(4);
    // Draw until a nice comment on "Just makes me laugh, Love it" (index 2) carries a reaction.
    eng::SceneObject* found = nullptr;
    for (int tries = 0; tries < 400 && !found; ++tries) {
        // Setting the index before each try keeps the stream on text 2, so only the phase and the
        // reaction are left to chance. The limit of 400 tries makes the test fail instead of
        // looping forever.
        feed->txtCount = 2;
        Add(1);
        eng::SceneObject& row = *feed->personComments[0];
        // Text and avatar are the first two children, so a third one means that the row carries a
        // reaction.
        if (comments.back().text == "Just makes me laugh, Love it" && row.transform().childCount() > 2)
            found = &row;
    }
    ASSERT_NE(found, nullptr);
    eng::SceneObject& reaction = found->transform().GetChild(2)->gameObject();
    EXPECT_FLOAT_EQ(reaction.GetComponent<eng::RectTransform>()->anchoredPosition.x, 710);
    EXPECT_NE(reaction.GetComponent<game::ReactionCount>(), nullptr) << "its counter ticks";
}

TEST_F(Stream, TwoAvatarsAlwaysDrawTheFirst) {
    feed->imgs = {eng::Color{1, 0, 0, 1}, eng::Color{0, 0, 1, 1}};
    Add(12);
    // Comparing textures works because the same colour gives the same avatar texture again; a
    // fresh one for each call would fail here.
    auto first = game::EmojiArt::Avatar(feed->imgs[0]);
    for (int i = 0; i < 4; ++i) {
        auto* img =
            feed->personComments[size_t(i)]->transform().GetChild(1)->gameObject().GetComponent<eng::Image>();
        EXPECT_EQ(img->texture(), first) << i;
    }
    // The draw is checked directly too: for two avatars, index 1 must not come up in fifty tries.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommentManager::PickAvatar(2), 0);
}

TEST_F(Feed, WithoutARowTemplateTheFeedStillCountsAndReports) {
    std::vector<std::string> seen;
    // Takes the place of the sink from SetUp, so viewer events go unrecorded in this test.
    eng::Events::SetSink([&](const std::string& line) {
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["type"] == "comment") seen.push_back(e["text"]);
    });
    Frames(200);
    // 200 frames at 4 viewers each: the count does not depend on having rows to show.
    EXPECT_EQ(feed->watchCounter, 800);
    EXPECT_EQ(seen.front(), "Hi pretty") << "the phases run even with nothing to show them on";
}

namespace {

// The feed with the game's texts file: moods follow what happens.
class MoodStream : public Stream {
protected:
    std::string TextsFile() const override { return "social/Comments.json"; }
    void TearDown() override {
        game::GameController::State = game::GameState::Starting;
        Stream::TearDown();
    }
    // Greets, then plays: the feed listens only while the game plays.
    void Greeted() {
        Add(4);
        game::GameController::State = game::GameState::Playing;
    }
};

}  // namespace

TEST_F(MoodStream, WhatJustHappenedPicksTheNextMood) {
    struct Case {
        std::vector<std::pair<const char*, nlohmann::json>> events;
        const char* mood;
    } cases[] = {
        {{{"gate", {{"good", true}}}}, "nice"},
        {{{"gate", {{"good", false}}}}, "mean"},
        {{{"hacker", {{"phase", "start"}}}}, "hacked"},
        {{{"tier", {{"tier", 1}}}}, "newTier"},
        {{{"followers", {{"followers", 400000}}}}, "bigGain"},
        // Several before one comment: the weightiest is said.
        {{{"gate", {{"good", true}}}, {"hacker", {{"phase", "start"}}}, {"gate", {{"good", false}}}},
         "hacked"},
    };
    Greeted();
    for (const Case& c : cases) {
        for (const auto& [type, fields] : c.events) eng::Events::Emit(type, fields);
        EXPECT_GE(feed->time, feed->timer) << c.mood << ": said at once";
        Add(1);
        EXPECT_EQ(comments.back().phase, c.mood);
        EXPECT_EQ(feed->Asked(), "") << "asked once";
        eng::Events::Emit("followers", {{"followers", 0}});  // the next case's gain starts from 0
        eng::Events::Emit("tier", {{"tier", 0}});
        Add(1);
    }
}

TEST_F(MoodStream, NeverTheSameTextTwiceInARowAndTheBuiltInTextsStay) {
    Greeted();
    Add(600);
    std::set<std::string> nice;
    for (size_t i = 1; i < comments.size(); ++i) {
        EXPECT_NE(comments[i].text, comments[i - 1].text) << i;
        if (comments[i].phase == "nice") nice.insert(comments[i].text);
    }
    for (const std::string& t : CommentManager::niceTexts()) EXPECT_TRUE(nice.count(t)) << t;
    EXPECT_GT(nice.size(), CommentManager::niceTexts().size()) << "the file adds texts";
}

TEST_F(MoodStream, GreetingAndLaughingPhasesRunAsBefore) {
    Add(4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(comments[size_t(i)].phase, "greeting");
    EXPECT_FALSE(feed->greetingComms);
    feed->txtCount = 1;
    feed->laughComms = true;
    Add(4);
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ(comments[size_t(i)].phase, "laughing") << "from text 1: three laughs";
    EXPECT_NE(comments[7].phase, "laughing");
}

TEST(ReadMoods, AFaultNamesTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"([])", "c.json: at /: expected an object of moods, got array"},
        {R"({"cheers": []})", "c.json: at /cheers: unknown mood (known: greeting, laughing, hacked"},
        {R"({"nice": "Slay"})", "c.json: at /nice: expected a list of texts, got string"},
        {R"({"nice": ["Slay", ""]})", "c.json: at /nice/1: expected a text that is not empty"},
        {R"({"mean": [3]})", "c.json: at /mean/0: expected a text that is not empty"},
    };
    for (const Case& c : cases) {
        try {
            CommentManager::ReadMoods(nlohmann::json::parse(c.json), "c.json");
            ADD_FAILURE() << c.json << " was read";
        } catch (const eng::SceneFileError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    auto moods = CommentManager::ReadMoods(nlohmann::json::parse(R"({"hacked": ["Oh no"]})"), "c.json");
    EXPECT_EQ(moods[2], (std::vector<std::string>{"Oh no"}));
}
