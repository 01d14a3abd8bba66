#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

// A 540 x 960 screen showing a 1080 x 1920 canvas: screen pixel = canvas unit / 2, centre (270, 480).
const char* kMenu = R"({"objects": [
  {"name": "Game", "components": [{"type": "ClickCounter"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [800, 800]}, {"type": "Image"}], "children": [
      {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [400, 120]},
                                      {"type": "Image"},
                                      {"type": "Button", "onClick": [{"target": "/Game:ClickCounter", "method": "Clicked"}]}],
       "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "PLAY", "raycastTarget": false}]}]},
      {"name": "Covered", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 120]},
                                         {"type": "Image"},
                                         {"type": "Button", "onClick": [{"target": "/Game", "method": "Clicked"}]}]},
      {"name": "Cover", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [500, 200]},
                                       {"type": "Image", "color": [0, 0, 0, 0.5]}]},
      {"name": "Slider", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [600, 60]},
                                        {"type": "Image"},
                                        {"type": "Slider", "minValue": 0, "maxValue": 1000, "value": 0,
                                         "fillRect": "/Canvas/Panel/Slider/Fill:RectTransform"}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [0, 0]}, {"type": "Image", "raycastTarget": false}]}]}
    ]}]}]})";

class PointerTest : public UiWorld {
protected:
    void SetUp() override { Build(kMenu); }
    int clicks() { return world.Find("Game")->GetComponent<ClickCounter>()->clicks; }
    // Canvas offsets are halved and added to the centre: Play is 200 units up, so y is 480 + 100 =
    // 580. The panel covers x 70 to 470 and y 280 to 680, which leaves kOutside clear of every
    // graphic.
    static constexpr Vector2 kPlay{270, 580}, kCovered{270, 380}, kSlider{270, 480}, kOutside{20, 20};
};

// The press alone must not count as a click, yet it already belongs to the UI, so the game is not
// offered it.
TEST_F(PointerTest, ButtonCallsTheMethodNamedInTheSceneOnRelease) {
    Pointer(true, kPlay);
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(UI::IsPointerOverUI());
    EXPECT_TRUE(UI::PointerOverInteractive());
    EXPECT_FALSE(UI::PointerDownForGame());
    Pointer(false, kPlay);
    EXPECT_EQ(clicks(), 1);
    Tap(kPlay);
    EXPECT_EQ(clicks(), 2);
}

// A press the game claimed belongs to the world it was claimed in: a later world (the next test, a new
// session) counting the same frame number gives its widgets their presses.
TEST_F(PointerTest, APressClaimedInAnEarlierWorldLeavesTheNextOnesWidgetsTheirs) {
    const uint64_t frame = 5;
    {
        World earlier;
        UiSystem earlierUi;
        while (Time::frameCount() < frame) earlier.Frame(1.0f / 60);
        UI::ClaimPress();  // as the game does when a tap starts the run
    }
    World next;
    UiSystem nextUi;
    SceneFile::BuildScene(SceneFile::Parse(kMenu, "test.json"), "test.json", next);
    while (Time::frameCount() + 1 < frame) next.Frame(1.0f / 60);
    Input::InjectPointer(true, kPlay);  // lands in that frame number
    next.Frame(1.0f / 60);
    Input::InjectPointer(false, kPlay);
    next.Frame(1.0f / 60);
    EXPECT_EQ(next.Find("Game")->GetComponent<ClickCounter>()->clicks, 1);
}

// A click needs both halves on the same button; the release over empty screen drops the press.
TEST_F(PointerTest, ReleasingElsewhereDoesNotClick) {
    Pointer(true, kPlay);
    Pointer(false, kOutside);
    EXPECT_EQ(clicks(), 0);
}

// Cover comes after Covered among the panel's children, so it is on top. Being an Image without a
// button, it blocks the press and counts as UI, but not as interactive.
TEST_F(PointerTest, TheTopMostElementTakesThePointer) {
    Tap(kCovered);  // the translucent cover lies above the second button
    EXPECT_EQ(clicks(), 0);
    Input::InjectPointerMove(kCovered);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(UI::IsPointerOverUI());
    EXPECT_FALSE(UI::PointerOverInteractive());
    // With the cover inactive, the same point reaches the button below.
    world.Find("Cover")->SetActive(false);
    Tap(kCovered);
    EXPECT_EQ(clicks(), 1);  // wired to the object: the first component with the method is called
}

TEST_F(PointerTest, PressesOutsideTheUiBelongToTheGame) {
    Input::InjectPointer(true, kOutside);
    world.Frame(1.0f / 60);
    EXPECT_FALSE(UI::IsPointerOverUI());
    EXPECT_TRUE(UI::PointerDownForGame());
}

TEST_F(PointerTest, DisabledButtonsAndInactiveObjectsIgnoreThePointer) {
    world.Find("Play")->GetComponent<Button>()->interactable = false;
    Tap(kPlay);
    EXPECT_EQ(clicks(), 0);
    // Restored before the object is deactivated, so the second tap tests inactivity alone.
    world.Find("Play")->GetComponent<Button>()->interactable = true;
    world.Find("Play")->SetActive(false);
    Tap(kPlay);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PointerTest, SliderFollowsTheDragAndStretchesItsFill) {
    auto* slider = world.Find("Slider")->GetComponent<Slider>();
    float values = 0;
    // The local keeps just the latest value reported, so the later check for 250 shows that
    // SetValue called from code also notifies listeners.
    slider->listeners.push_back([&](float v) { values = v; });
    // The track runs from pixel 120 to 420, so x = 345 gives (345 - 120) / 300 = 0.75, which is
    // 750 of 1000.
    Pointer(true, {270 + 75, 480});  // three quarters across a 300-pixel track
    EXPECT_NEAR(slider->value, 750, 1);
    // A second press without a release in between is a drag. Pixel 100 is left of the track's
    // start at 120, so the value clamps to minValue.
    Pointer(true, {100, 480});  // dragged past the left end
    EXPECT_NEAR(slider->value, 0, 1e-3f);
    Pointer(false, {100, 480});
    slider->SetValue(250);
    EXPECT_FLOAT_EQ(values, 250);
    // SetValue ran outside a frame, so the fill's rect is stale until this refresh.
    ui.Refresh(true);
    auto* fill = world.Find("Fill")->GetComponent<RectTransform>();
    EXPECT_NEAR(fill->rect().width, 150, 1e-3f);  // a quarter of the 600-unit track
}

class WidgetTest : public UiWorld {};

// Takes the three widgets in turn within one scene; they sit far enough apart that a tap on one
// misses the others.
TEST_F(WidgetTest, ToggleDropdownAndInputField) {
    Build(
        R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Toggle", "components": [{"type": "RectTransform", "anchoredPosition": [0, 600], "sizeDelta": [200, 100]},
                                        {"type": "Image"}, {"type": "Toggle", "graphic": "/Canvas/Toggle/Check:Image"}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": false}]}]},
      {"name": "Dropdown", "components": [{"type": "RectTransform", "anchoredPosition": [0, 300], "sizeDelta": [400, 100]},
                                          {"type": "Image"},
                                          {"type": "Dropdown", "options": ["Nano", "Micro", "Macro"],
                                           "captionText": "/Canvas/Dropdown/Caption:Text"}],
       "children": [{"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]}]},
      {"name": "Name", "components": [{"type": "RectTransform", "anchoredPosition": [0, -600], "sizeDelta": [400, 100]},
                                      {"type": "Image"},
                                      {"type": "InputField", "characterLimit": 6, "textComponent": "/Canvas/Name/Text:Text",
                                       "placeholder": "/Canvas/Name/Hint:Text"}],
       "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
                    {"name": "Hint", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Your name", "raycastTarget": false}]}]}
    ]}]})");
    auto* toggle = world.Find("Toggle")->GetComponent<Toggle>();
    auto* check = world.Find("Check")->GetComponent<Image>();
    // This frame brings the check mark in line with the toggle's off state before the first tap.
    world.Frame(1.0f / 60);
    EXPECT_FALSE(check->enabled());
    // 600 units above the centre is 480 + 300 = 780.
    Tap({270, 780});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->enabled());

    auto* dd = world.Find("Dropdown")->GetComponent<Dropdown>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("Caption")->GetComponent<Text>()->text, "Nano");
    Tap({270, 630});
    ASSERT_TRUE(dd->expanded());
    // Options hang below: the third one is 2.5 rows (of 50 pixels) under the dropdown's bottom edge.
    Input::InjectPointerMove({270, 605 - 125});
    // None of the scene's graphics lies at (270, 480), so just the open list can make this point
    // count as UI.
    world.Frame(1.0f / 60);
    EXPECT_TRUE(UI::IsPointerOverUI());
    Tap({270, 605 - 125});
    // The value is a zero-based index, so the third option is 2.
    EXPECT_EQ(dd->value, 2);
    EXPECT_FALSE(dd->expanded());
    // The caption is read after one more frame, which has had the chance to copy the chosen option
    // into it.
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.Find("Caption")->GetComponent<Text>()->text, "Macro");

    auto* field = world.Find("Name")->GetComponent<InputField>();
    std::string ended;
    field->onEndEditListeners.push_back([&](const std::string& s) { ended = s; });
    Tap({270, 180});
    ASSERT_TRUE(field->isFocused());
    // The hint goes as soon as the field has focus, while its text is still empty.
    EXPECT_FALSE(world.Find("Hint")->GetComponent<Text>()->enabled());
    Input::InjectText("Zoë");
    world.Frame(1.0f / 60);
    // The last letter takes more than one byte in UTF-8, and Backspace must remove it whole,
    // leaving "Zo". Each input has its own frame, so the key acts on the text typed before it and
    // not on what follows.
    Input::InjectKey(Key::Backspace);
    world.Frame(1.0f / 60);
    Input::InjectText("e Lynn");  // over the limit of 6 characters
    world.Frame(1.0f / 60);
    // "Zo" plus "e Lynn" would be 8 characters; the limit keeps the first 6, counting the space.
    EXPECT_EQ(field->text, "Zoe Ly");
    EXPECT_EQ(world.Find("Text")->GetComponent<Text>()->text, "Zoe Ly");
    Tap({20, 20});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Zoe Ly");
}

// The first onClick entry names a method that ClickCounter does not have, and the second is valid.
// A bad entry must not stop the ones after it, so two taps still give two clicks.
TEST_F(WidgetTest, ButtonWithAMissingMethodReportsAndDoesNotCrash) {
    Build(R"({"objects": [{"name": "Game", "components": [{"type": "ClickCounter"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "B", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"},
                                     {"type": "Button", "onClick": [{"target": "/Game", "method": "Clickd"},
                                                                   {"target": "/Game", "method": "Clicked"}]}]}]}]})");
    std::vector<std::string> errors;
    // Added after Build, so the list holds what is logged by the taps and not by scene loading.
    int id = Log::AddListener([&](LogLevel l, std::string_view m) {
        if (l == LogLevel::Error) errors.emplace_back(m);
    });
    Tap({270, 480});
    Tap({270, 480});
    // The listener refers to a local vector, so it is removed before the ASSERT below, which can
    // leave the test early.
    Log::RemoveListener(id);
    EXPECT_EQ(world.Find("Game")->GetComponent<ClickCounter>()->clicks, 2);
    // Two taps meet the bad entry twice but expect one error: the fault is reported once, not on
    // each click.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Clickd"), std::string::npos);
}

}  // namespace eng::test
