// UI objects torn down at the end of a frame are not in that frame's draw lists, which the UI phase
// builds after end-of-frame destruction, nor hit by a query after the frame (where a renderer draws).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

namespace {

// A 540 x 960 screen showing a 1080 x 1920 canvas: the label's centre is screen pixel (270, 580). The
// dropdown has no graphic of its own: only its open option list is drawn.
const char* kScreenUi = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [800, 800]}, {"type": "Image"}], "children": [
      {"name": "Label", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [400, 120]},
                                       {"type": "Text", "text": "+25"}, {"type": "Shadow"}]},
      {"name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 120]},
                                      {"type": "Image"}, {"type": "Button", "normalColor": [1, 0, 0, 1]}]},
      {"name": "Pick", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [400, 100]},
                                      {"type": "Dropdown", "options": ["Nano", "Micro", "Macro"]}]}
    ]}]}]})";

const char* kWorldUi = R"({"objects": [
  {"name": "Sign", "components": [{"type": "RectTransform", "sizeDelta": [4, 2]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
   "children": [{"name": "Hacked", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "H", "fontSize": 1}]}]}]})";

/// What a renderer would be handed after a frame: the colour of every vertex of both lists, and
/// what a press at a point would hit then.
struct Drawn {
    std::vector<uint32_t> screen, world;
    Graphic* hit;
    bool operator==(const Drawn&) const = default;
};

std::vector<uint32_t> Colours(const DrawList2D& list) {
    std::vector<uint32_t> out;
    for (const UiVertex& v : list.vertices()) out.push_back(v.rgba);
    return out;
}

/// Stands in for the GL renderer at the seam a backend gives it: the UI's draw data after
/// World::Frame, and a hit query at that time (a screenshot's redraw, the game's next question).
Drawn Draw(const DrawData2D& lists, UiSystem& ui, Vector2 hitAt) {
    return {Colours(lists.screen), Colours(lists.world), ui.HitGraphic(hitAt)};
}

struct TeardownCase {
    const char* name;
    const char* scene;
    std::function<void(World&)> tearDown;  // runs before the frame whose end destroys the target
};

void PrintTo(const TeardownCase& c, std::ostream* os) {
    *os << c.name;
}

class TeardownDraw : public UiWorld, public ::testing::WithParamInterface<TeardownCase> {
protected:
    Drawn Frame() {
        world.Frame(1.0f / 60);
        return Draw(ui.drawData(), ui, {270, 580});
    }
};

}  // namespace

TEST_P(TeardownDraw, TheFrameThatDestroysAnElementDrawsAsTheNextOne) {
    Build(GetParam().scene);
    if (auto* pick = world.Find("Pick")) pick->GetComponent<Dropdown>()->Show();
    const Drawn before = Frame();
    GetParam().tearDown(world);
    const Drawn destroyingFrame = Frame();
    const Drawn after = Frame();
    EXPECT_NE(before, after) << "the torn-down element was never drawn";
    EXPECT_EQ(destroyingFrame, after);
}

INSTANTIATE_TEST_SUITE_P(
    UiSystem, TeardownDraw,
    ::testing::Values(
        TeardownCase{"ScreenLabel", kScreenUi, [](World& w) { w.Destroy(*w.Find("Label")); }},
        TeardownCase{"ScreenLabelAfterADelay", kScreenUi,
                     [](World& w) { w.Destroy(*w.Find("Label"), 0.01f); }},
        TeardownCase{"TextComponentOnly", kScreenUi,
                     [](World& w) { w.Destroy(*w.Find("Label")->GetComponent<Text>()); }},
        TeardownCase{"ButtonTintingItsImage", kScreenUi,
                     [](World& w) { w.Destroy(*w.Find("Play")->GetComponent<Button>()); }},
        TeardownCase{"OpenDropdownList", kScreenUi, [](World& w) { w.Destroy(*w.Find("Pick")); }},
        TeardownCase{"WorldSpaceLabel", kWorldUi, [](World& w) { w.Destroy(*w.Find("Hacked")); }},
        TeardownCase{"WholeCanvas", kScreenUi, [](World& w) { w.Destroy(*w.Find("Canvas")); }}),
    [](const ::testing::TestParamInfo<TeardownCase>& info) { return std::string(info.param.name); });

}  // namespace eng::test
