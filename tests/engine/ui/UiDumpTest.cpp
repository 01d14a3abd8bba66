// The UI dump lists what a player sees, where, from the layout alone: known rectangles of a small
// canvas, the inked box of texts, widgets and their taps, text meshes and picture labels through the
// camera, what the label layout hid, OnGUI's labels, and nothing hidden, transparent, off the screen
// or under an opaque card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

namespace {

// A 540 x 960 screen showing a 1080 x 1920 canvas at half scale: the panel (800 x 800 units) is
// 400 x 400 pixels in the middle, the button 200 x 60 pixels 100 pixels below the middle.
const char* kDumpUi = R"({"objects": [
  {"name": "MainCamera", "tag": "MainCamera", "p": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Sign", "p": [0, 3, 0], "components": [{"type": "TextMesh", "text": "SELFIE", "fontSize": 10, "characterSize": 0.1}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [800, 800]}, {"type": "Image", "color": [1, 1, 1, 0.5]}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [400, 120]},
                                       {"type": "Text", "text": "+25", "fontSize": 60, "alignment": "MiddleCenter"}]},
      {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 120]},
                                      {"type": "Image"}, {"type": "Button"}], "children": [
        {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "PLAY", "raycastTarget": false}]}]},
      {"name": "Ghost", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0]}]},
      {"name": "Hidden", "active": false, "components": [{"type": "RectTransform"}, {"type": "Text", "text": "no"}]},
      {"name": "Away", "components": [{"type": "RectTransform", "anchoredPosition": [3000, 0]}, {"type": "Text", "text": "far"}]},
      {"name": "Under", "components": [{"type": "RectTransform", "anchoredPosition": [-250, -300]}, {"type": "Text", "text": "under"}]},
      {"name": "Card", "components": [{"type": "RectTransform", "anchoredPosition": [-250, -300], "sizeDelta": [280, 180]}, {"type": "Image"}]}
    ]}]},
  {"name": "Gui", "components": [{"type": "GuiLabel"}]}]})";

// Draws one label from OnGUI at a known place (GUI pixels, origin top-left).
class GuiLabel : public Behaviour {
public:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 20;
        GUI::Label({10, 20, 200, 40}, "James", style);
    }
    static void Bind(TypeBuilder<GuiLabel>&) {}
};

class UiDumpTest : public UiWorld {
protected:
    UiDumpTest() { Registry::Get().Add<GuiLabel, Behaviour>("GuiLabel"); }
    const UiDumpElement* Find(const std::vector<UiDumpElement>& all, const std::string& path) {
        auto it =
            std::find_if(all.begin(), all.end(), [&](const UiDumpElement& e) { return e.path == path; });
        return it == all.end() ? nullptr : &*it;
    }
    static bool Inside(const Rect& in, const Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.xMax() <= out.xMax() && in.yMax() <= out.yMax() &&
               in.width > 0 && in.height > 0;
    }
};

}  // namespace

TEST_F(UiDumpTest, ListsWhatIsSeenWhereItIsSeen) {
    Build(kDumpUi);
    world.Frame(1.0f / 60);
    const std::vector<UiDumpElement> dump = UiDump::Collect(ui);

    const UiDumpElement* panel = Find(dump, "/Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->kind, "image");
    EXPECT_EQ(panel->rect, (Rect{70, 280, 400, 400}));
    EXPECT_FALSE(panel->taps);

    const UiDumpElement* play = Find(dump, "/Canvas/Panel/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->kind, "button");
    EXPECT_EQ(play->text, "PLAY");
    EXPECT_EQ(play->rect, (Rect{170, 550, 200, 60}));
    EXPECT_TRUE(play->taps);

    // A text's rectangle is its ink, centred in its box (200 x 60 pixels, 100 above the middle).
    const UiDumpElement* label = Find(dump, "/Canvas/Panel/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, "text");
    EXPECT_EQ(label->text, "+25");
    EXPECT_TRUE(Inside(label->rect, {170, 350, 200, 60}));
    EXPECT_NEAR(label->rect.x + label->rect.width / 2, 270, 3);
    EXPECT_NEAR(label->rect.y + label->rect.height / 2, 380, 4);
    EXPECT_GT(label->rect.height, 15);  // 30 pixels an em: digits are most of that
    EXPECT_LT(label->rect.height, 30);

    // A text mesh above the camera's axis is a world label centred across, above the panel.
    const UiDumpElement* sign = Find(dump, "/Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->kind, "world label");
    EXPECT_NEAR(sign->rect.x + sign->rect.width / 2, 270, 4);
    EXPECT_LT(sign->rect.yMax(), 280);
    EXPECT_GT(sign->rect.y, 100);

    // OnGUI's label: ink inside its rectangle, named by the behaviour's object.
    const UiDumpElement* gui = Find(dump, "/Gui");
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->text, "James");
    EXPECT_TRUE(Inside(gui->rect, {8, 20, 202, 40}));  // the J's hook reaches left of the pen
    EXPECT_GT(gui->rect.height, 12);

    // Not seen: transparent, inactive, off the screen, under an opaque image drawn after it.
    for (const char* unseen :
         {"/Canvas/Panel/Ghost", "/Canvas/Panel/Hidden", "/Canvas/Panel/Away", "/Canvas/Panel/Under"})
        EXPECT_EQ(Find(dump, unseen), nullptr) << unseen;
}

// A dropdown of two options 30 px high on the half-scale canvas (200 x 30 pixels in the middle of the
// screen), and a caption that its open list covers whole.
const char* kDropdownUi = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Pick", "components": [{"type": "RectTransform", "sizeDelta": [400, 60]}, {"type": "Image"},
                                    {"type": "Dropdown", "options": ["Red", "Blue"], "itemHeight": 60}]},
    {"name": "Below", "components": [{"type": "RectTransform", "anchoredPosition": [0, -120], "sizeDelta": [300, 40]},
                                     {"type": "Text", "text": "below", "fontSize": 30, "alignment": "MiddleCenter"}]}
  ]}]})";

TEST_F(UiDumpTest, AnOpenDropdownListsItsOptionsAsTargetsOverWhatTheyCover) {
    Build(kDropdownUi);
    world.Frame(1.0f / 60);
    EXPECT_EQ(Find(UiDump::Collect(ui), "/Canvas/Pick/Option0"), nullptr) << "closed: no options";
    EXPECT_NE(Find(UiDump::Collect(ui), "/Canvas/Below"), nullptr);
    world.Find("Pick")->GetComponent<Dropdown>()->Show();
    world.Frame(1.0f / 60);
    const std::vector<UiDumpElement> dump = UiDump::Collect(ui);
    const UiDumpElement* red = Find(dump, "/Canvas/Pick/Option0");
    const UiDumpElement* blue = Find(dump, "/Canvas/Pick/Option1");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(red->text, "Red");
    EXPECT_TRUE(red->taps);
    EXPECT_EQ(red->rect, (Rect{170, 495, 200, 30})) << "the list hangs under the dropdown";
    EXPECT_EQ(blue->rect, (Rect{170, 525, 200, 30}));
    EXPECT_EQ(Find(dump, "/Canvas/Below"), nullptr) << "the open list hides the caption under it";
}

TEST_F(UiDumpTest, TheSameFromTheLayoutWithoutTheFramesDrawData) {
    Build(kDumpUi);
    world.Frame(1.0f / 60);
    const std::vector<UiDumpElement> afterFrame = UiDump::Collect(ui);
    // Move the button after the frame: the dump lays out again rather than reading the last draw.
    world.Find("Play")->GetComponent<RectTransform>()->anchoredPosition = {0, -400};
    const std::vector<UiDumpElement> afterMove = UiDump::Collect(ui);  // kept: Find points into it
    const UiDumpElement* moved = Find(afterMove, "/Canvas/Panel/Play");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->rect, (Rect{170, 650, 200, 60}));
    EXPECT_EQ(Find(afterFrame, "/Canvas/Panel/Play")->rect, (Rect{170, 550, 200, 60}));
}

TEST_F(UiDumpTest, TheJsonGivesTheScreenAndItsSafeAreaFromTheTop) {
    Build(kDumpUi);
    Screen::SetSafeAreaInsets(47, 0, 34, 0);
    world.Frame(1.0f / 60);
    nlohmann::json j = UiDump::ToJson(UiDump::Collect(ui));
    Screen::SetSafeArea({0, 0, 540, 960});
    EXPECT_EQ(j["screen"]["width"], 540);
    EXPECT_EQ(j["screen"]["safeArea"],
              (nlohmann::json{{"x", 0.0}, {"y", 47.0}, {"width", 540.0}, {"height", 879.0}}));
    bool found = false;
    for (const auto& e : j["elements"])
        if (e["path"] == "/Canvas/Panel/Play") {
            found = true;
            EXPECT_EQ(e["rect"],
                      (nlohmann::json{{"x", 170.0}, {"y", 550.0}, {"width", 200.0}, {"height", 60.0}}));
            EXPECT_EQ(e["taps"], true);
        }
    EXPECT_TRUE(found);
}

}  // namespace eng::test

namespace eng::test {

namespace {

// Two labels on the camera's axis, one behind the other; a screen text at the top left, with a label
// and a picture (an emoji quad) behind it; a ranking that gives way to titles (priority 2) at the top
// right, and a title behind it; a picture in the clear.
const char* kLabelsUi = R"({"objects": [
  {"name": "MainCamera", "tag": "MainCamera", "p": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Near", "components": [{"type": "TextMesh", "text": "NEAR", "layoutPriority": 0}]},
  {"name": "Far", "p": [0, 0, 2], "components": [{"type": "TextMesh", "text": "FAR", "layoutPriority": 1}]},
  {"name": "UnderHud", "p": [-4, 7.5, 4], "components": [{"type": "TextMesh", "text": "HUD", "characterSize": 0.1}]},
  {"name": "Title", "p": [3.5, 7.5, 4], "components": [{"type": "TextMesh", "text": "TITLE", "characterSize": 0.1, "layoutPriority": 2}]},
  {"name": "EmojiUnderHud", "p": [-4, 7.5, 4], "components": [{"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer"},
                                                              {"type": "WorldLabel", "text": "Like"}]},
  {"name": "EmojiInTheClear", "p": [0, -4, 0], "components": [{"type": "MeshFilter", "mesh": "Quad"}, {"type": "MeshRenderer"},
                                                               {"type": "WorldLabel", "text": "Poop"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Counter", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                        "anchoredPosition": [0, 0], "sizeDelta": [540, 400]},
                                       {"type": "Text", "text": "200k", "fontSize": 200}]},
    {"name": "Board", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                      "anchoredPosition": [0, 0], "sizeDelta": [540, 400]},
                                     {"type": "Image", "color": [0, 0, 0, 0.8]}, {"type": "YieldToWorldLabels", "minPriority": 2}],
     "children": [{"name": "Row", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "1. Mia"}]}]}
  ]}]})";

class LabelLayoutTest : public UiWorld {};

bool Cross(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) > std::max(a.x, b.x) &&
           std::min(a.yMax(), b.yMax()) > std::max(a.y, b.y);
}

}  // namespace

TEST_F(LabelLayoutTest, LabelsGiveWayByPriorityToScreenTextsAndTheRankingToTitles) {
    Build(kLabelsUi);
    world.Frame(1.0f / 60);
    auto fade = [&](const char* name) { return world.Find(name)->GetComponent<TextMesh>()->layoutFade; };
    ASSERT_EQ(world.Find("Near")->GetComponent<TextMesh>()->layoutPriority, 0);
    EXPECT_EQ(fade("Far"), 1) << "the higher priority keeps its place, though farther";
    EXPECT_EQ(fade("Near"), 0);
    Rect under, counter;
    ASSERT_TRUE(UiDump::TextMeshRect(*world.Find("UnderHud")->GetComponent<TextMesh>(), under));
    ASSERT_TRUE(UiDump::GraphicRect(*world.Find("Counter")->GetComponent<Text>(), false, counter));
    ASSERT_TRUE(Cross(under, counter)) << "the fixture's label lies under the counter";
    EXPECT_EQ(fade("UnderHud"), 0) << "a screen text keeps its place";
    Rect title, board;
    ASSERT_TRUE(UiDump::TextMeshRect(*world.Find("Title")->GetComponent<TextMesh>(), title));
    ASSERT_TRUE(UiDump::GraphicRect(*world.Find("Board")->GetComponent<Image>(), false, board));
    ASSERT_TRUE(Cross(title, board)) << "the fixture's title lies under the ranking";
    EXPECT_EQ(fade("Title"), 1);
    EXPECT_EQ(world.Find("Row")->GetComponent<Text>()->layoutFade, 0) << "the ranking hides at once";
    Rect emoji;
    ASSERT_TRUE(UiDump::WorldLabelRect(*world.Find("EmojiUnderHud")->GetComponent<WorldLabel>(), emoji));
    ASSERT_TRUE(Cross(emoji, counter)) << "the fixture's picture lies under the counter";
    EXPECT_EQ(world.Find("EmojiUnderHud")->GetComponent<MeshRenderer>()->layoutFade, 0)
        << "a picture label gives way to a screen text too, and its renderer is not drawn";
    EXPECT_EQ(world.Find("EmojiInTheClear")->GetComponent<MeshRenderer>()->layoutFade, 1);
    auto listed = [](const std::vector<UiDumpElement>& list, const char* path) {
        auto it =
            std::find_if(list.begin(), list.end(), [&](const UiDumpElement& e) { return e.path == path; });
        return it == list.end() ? std::string("absent") : it->kind + " " + it->text;
    };
    const std::vector<UiDumpElement> shown = UiDump::Collect(ui), yielded = UiDump::CollectYielded();
    EXPECT_EQ(listed(shown, "/EmojiInTheClear"), "world label Poop");
    EXPECT_EQ(listed(shown, "/EmojiUnderHud"), "absent");
    EXPECT_EQ(listed(yielded, "/EmojiUnderHud"), "world label Like") << "the dump says what gave way";
    EXPECT_EQ(listed(yielded, "/UnderHud"), "world label HUD");
    EXPECT_EQ(listed(yielded, "/Title"), "absent");
    world.Find("Title")->SetActive(false);
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("Row")->GetComponent<Text>()->layoutFade, 1)
        << "and comes back once the title is gone";
}

// Two labels in one place with one priority: the first object created keeps its place, whatever order
// they were switched on in, and a label switched off neither hides another nor stays hidden.
TEST_F(LabelLayoutTest, ATieGoesToTheObjectCreatedFirstAndASwitchedOffLabelShows) {
    Build(R"({"objects": [
      {"name": "MainCamera", "tag": "MainCamera", "p": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "First", "components": [{"type": "TextMesh", "text": "SAME"}]},
      {"name": "Second", "components": [{"type": "TextMesh", "text": "SAME"}]}]})");
    TextMesh& first = *world.Find("First")->GetComponent<TextMesh>();
    TextMesh& second = *world.Find("Second")->GetComponent<TextMesh>();
    first.gameObject().SetActive(false);
    second.gameObject().SetActive(false);
    second.gameObject().SetActive(true);
    first.gameObject().SetActive(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(first.layoutFade, 1);
    EXPECT_EQ(second.layoutFade, 0);
    second.SetEnabled(false);
    world.Frame(1.0f / 60);
    EXPECT_EQ(second.layoutFade, 1) << "not left hidden while switched off";
    EXPECT_EQ(first.layoutFade, 1);
    second.SetEnabled(true);
    first.SetEnabled(false);
    world.Frame(1.0f / 60);
    EXPECT_EQ(second.layoutFade, 1) << "nothing left in its way";
    first.SetEnabled(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(first.layoutFade, 1);
    EXPECT_EQ(second.layoutFade, 0);
}

}  // namespace eng::test
