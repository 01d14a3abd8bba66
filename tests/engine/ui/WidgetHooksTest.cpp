// A kind of widget the UI system has never heard of places its parts, draws over its graphic and
// opens a popup that takes the next press, all through Selectable's hooks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

namespace {

const Color kMark{0, 1, 0, 1}, kPopup{0, 0, 1, 1};

/// A swatch: a press and release opens a 100 x 100 palette under it (canvas units, in its rect
/// frame); a press on the palette picks the point; it marks its graphic with a small square.
class Swatch : public Selectable {
public:
    int refreshes = 0;
    bool open = false;
    std::vector<Vector2> picks;

    void Refresh() override { ++refreshes; }
    void OnPointerUp(bool overThis) override {
        bool was = pressed_;
        Selectable::OnPointerUp(overThis);
        if (was && overThis) open = true;
    }
    void PopulateOver(const Graphic&, const Matrix4x4& m, DrawList2D& out) override {
        out.AddQuad(m, {0, 0}, {4, 4}, {0, 0}, {1, 1}, kMark, Texture::White().get());
    }
    bool popupOpen() const override { return open; }
    bool PopupContains(Vector2 local) const override { return Palette().Contains(local); }
    void OnPopupPress(Vector2 local) override { picks.push_back(local); }
    void ClosePopup() override { open = false; }
    void PopulatePopup(DrawList2D& out) override {
        Rect r = Palette();
        out.AddQuad(transform().localToWorldMatrix(), {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {0, 0},
                    {1, 1}, kPopup, Texture::White().get());
    }

private:
    static Rect Palette() { return {-50, -160, 100, 100}; }  // below the 100 x 100 swatch
};

// The swatch sits at the canvas centre (screen pixel (270, 480), a canvas unit being half a pixel);
// a button lies where the palette opens, so a press there shows who takes it.
const char* kScene = R"({"objects": [
  {"name": "Game", "components": [{"type": "ClickCounter"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Swatch", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
                                      {"type": "TestSwatch"}]},
    {"name": "Under", "components": [{"type": "RectTransform", "anchoredPosition": [0, -110], "sizeDelta": [300, 100]},
                                     {"type": "Image"},
                                     {"type": "Button", "onClick": [{"target": "/Game:ClickCounter", "method": "Clicked"}]}]}
  ]}]})";

class WidgetHooks : public UiWorld {
protected:
    WidgetHooks() { Registry::Get().Add<Swatch, Selectable>("TestSwatch"); }
    void SetUp() override {
        Build(kScene);
        swatch = world.Find("Swatch")->GetComponent<Swatch>();
    }
    /// Vertex colours of the screen list, one per quad.
    std::vector<uint32_t> QuadColours() {
        std::vector<uint32_t> out;
        const auto& v = ui.drawData().screen.vertices();
        for (size_t i = 0; i < v.size(); i += 4) out.push_back(v[i].rgba);
        return out;
    }
    int clicks() { return world.Find("Game")->GetComponent<ClickCounter>()->clicks; }
    Swatch* swatch = nullptr;
    static constexpr Vector2 kOnSwatch{270, 480}, kOnPalette{270, 425};
};

}  // namespace

TEST_F(WidgetHooks, PartsArePlacedEachFrameAndTheMarkFollowsItsGraphic) {
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);
    EXPECT_EQ(swatch->refreshes, 2);
    const uint32_t white = DrawList2D::Pack(Color::white()), mark = DrawList2D::Pack(kMark);
    EXPECT_EQ(QuadColours(), (std::vector<uint32_t>{white, mark, white}));  // swatch, its mark, button
}

TEST_F(WidgetHooks, AnOpenPopupIsDrawnOnTopAndTakesTheNextPressFromTheWidgetsUnderIt) {
    Tap(kOnSwatch);
    ASSERT_TRUE(swatch->open);
    world.Frame(1.0f / 60);
    EXPECT_EQ(QuadColours().back(), DrawList2D::Pack(kPopup));
    Input::InjectPointerMove(kOnPalette);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(UI::IsPointerOverUI());

    Tap(kOnPalette);
    ASSERT_EQ(swatch->picks.size(), 1u);
    EXPECT_NEAR(swatch->picks[0].x, 0, 1e-3f);
    EXPECT_NEAR(swatch->picks[0].y, -110, 1e-3f);  // 55 pixels under the centre
    EXPECT_FALSE(swatch->open);
    EXPECT_EQ(clicks(), 0) << "the button under the palette took the press";

    Tap(kOnPalette);  // closed: the press reaches the button
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(swatch->picks.size(), 1u);
}

}  // namespace eng::test
