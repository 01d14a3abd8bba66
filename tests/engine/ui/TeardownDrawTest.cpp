// UI objects torn down at the end of a frame are not drawn (or hit) by that frame's render phase,
// which runs after end-of-frame destruction, as the GL renderer's does.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/DrawList2D.h"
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

/// Stands in for the GL renderer: builds both draw lists and asks for a hit in the render phase.
class RenderPhaseProbe : public EngineSystem {
public:
    RenderPhaseProbe(World& world, UiSystem& ui) : world_(world), ui_(ui) { world_.AddSystem(this); }
    ~RenderPhaseProbe() override { world_.RemoveSystem(this); }
    void Render() override {
        overlay.Clear();
        worldList.Clear();
        ui_.BuildOverlay(overlay);
        ui_.BuildWorld(worldList);
        hit = ui_.HitGraphic(hitAt);
    }
    DrawList2D overlay, worldList;
    Vector2 hitAt{270, 580};
    Graphic* hit = nullptr;

private:
    World& world_;
    UiSystem& ui_;
};

/// What a frame's render phase produced: the colour of every vertex of both lists, and the hit.
struct Drawn {
    std::vector<uint32_t> overlay, world;
    Graphic* hit;
    bool operator==(const Drawn&) const = default;
};

std::vector<uint32_t> Colours(const DrawList2D& list) {
    std::vector<uint32_t> out;
    for (const UiVertex& v : list.vertices()) out.push_back(v.rgba);
    return out;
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
        return {Colours(probe.overlay), Colours(probe.worldList), probe.hit};
    }
    RenderPhaseProbe probe{world, ui};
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
