// The event stream: what a sink receives, whatever text the fields carry.
#include "engine/core/Events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventsTest : public ::testing::Test {
protected:
    std::vector<std::string> lines;
    void SetUp() override {
        eng::Events::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { eng::Events::ClearSink(); }
};

TEST_F(EventsTest, ALineIsTheFrameTheTypeAndTheFields) {
    eng::Events::Emit("gate", {{"good", true}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"frame":0,"type":"gate","good":true})");
}

// The key order is fixed: frame, type, then the fields in sorted order (nested objects too); a field
// named "frame" or "type" gives the value in that place; fields that are not an object add nothing.
TEST_F(EventsTest, FrameAndTypeComeFirstAndFieldsNamedSoTakeTheirPlace) {
    struct Case {
        nlohmann::json fields;
        const char* line;
    };
    const Case cases[] = {
        {{{"b", 1}, {"a", {{"y", 2}, {"x", 1.5}}}}, R"({"frame":0,"type":"t","a":{"x":1.5,"y":2},"b":1})"},
        {{{"type", "other"}, {"z", nullptr}}, R"({"frame":0,"type":"other","z":null})"},
        {{{"frame", 9}, {"a", "x"}}, R"({"frame":9,"type":"t","a":"x"})"},
        {nlohmann::json::array({1, 2}), R"({"frame":0,"type":"t"})"},
    };
    for (const Case& c : cases) {
        lines.clear();
        eng::Events::Emit("t", c.fields);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line) << c.fields.dump();
    }
}

// Text from files, paths or the game may hold bytes that are not UTF-8; the line stays valid JSON,
// each bad byte replaced by U+FFFD, and the valid text around it is kept.
TEST_F(EventsTest, TextThatIsNotUtf8IsReplacedNotThrown) {
    const std::string bad[] = {
        "a\xff"
        "b",
        "\xc3", "\xed\xa0\x80", "\xe2\x82"};
    for (const std::string& text : bad) {
        lines.clear();
        ASSERT_NO_THROW(eng::Events::Emit("log", {{"message", text}, {"ok", "caf\xc3\xa9"}})) << text;
        ASSERT_EQ(lines.size(), 1u);
        nlohmann::json line = nlohmann::json::parse(lines[0]);
        std::string message = line["message"];
        EXPECT_NE(message.find("\xef\xbf\xbd"), std::string::npos) << lines[0];
        EXPECT_EQ(line["ok"], "caf\xc3\xa9");
    }
    EXPECT_NO_THROW(
        eng::Events::Emit("\xff"
                          "type"));
    EXPECT_EQ(nlohmann::json::parse(lines.back())["type"],
              "\xef\xbf\xbd"
              "type");
}

}  // namespace

// Observers see every event, with or without a sink; one that emits in turn lands after the event that
// caused it, and one may remove itself while it is told.
TEST(EventsObserver, SeesEventsWithOrWithoutASinkAndMayEmit) {
    EXPECT_FALSE(eng::Events::enabled());
    std::vector<std::string> seen;
    int id = eng::Events::AddObserver([&](std::string_view type, const nlohmann::json& fields) {
        seen.push_back(std::string(type) + (fields.contains("good") ? ":good" : ""));
        if (type == "gate") eng::Events::Emit("sound", {{"name", "gate_good"}});
    });
    EXPECT_TRUE(eng::Events::enabled());
    eng::Events::Emit("gate", {{"good", true}});
    EXPECT_EQ(seen, (std::vector<std::string>{"gate:good", "sound"}));

    std::vector<std::string> lines;
    eng::Events::SetSink([&](const std::string& line) { lines.push_back(line); });
    int once = 0;
    int selfRemoving = 0;
    selfRemoving = eng::Events::AddObserver([&](std::string_view, const nlohmann::json&) {
        ++once;
        eng::Events::RemoveObserver(selfRemoving);
    });
    eng::Events::Emit("gate", {{"good", true}});
    eng::Events::Emit("state", {});
    eng::Events::ClearSink();
    eng::Events::RemoveObserver(id);
    EXPECT_EQ(once, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"gate\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"sound\""), std::string::npos);
    EXPECT_FALSE(eng::Events::enabled());
}
