#include <gtest/gtest.h>

#include "engine/core/SceneFile.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

namespace {

class Hud : public Behaviour {
public:
    void OnGUI() override {
        GUI::color = Color(1, 0, 0, 1);
        GUI::DrawTexture({10, 20, 100, 50}, nullptr);  // 10 px from the left, 20 px from the top
        Matrix4x4 saved = GUI::matrix();
        GUIUtility::RotateAroundPivot(90, {200, 200});
        GUI::DrawTexture({200, 200, 40, 10}, nullptr);
        GUI::matrix(saved);
        GUIStyle style;
        style.fontSize = 20;
        size = style.CalcSize("Label");
        GUI::Label({300, 0, size.x, size.y}, "Label", style);
    }
    Vector2 size;
};

/// Counts its OnGUI calls and draws one square each time.
class CountingHud : public Behaviour {
public:
    void OnGUI() override {
        ++calls;
        GUI::DrawTexture({0, 0, 8, 8}, nullptr);
    }
    int calls = 0;
};

}  // namespace

class GuiTest : public UiWorld {
protected:
    GuiTest() { Registry::Get().Add<Hud, Behaviour>("TestHud"); }
};

// OnGUI runs in the frame's UI phase, without any renderer: its drawing is the screen list's (no
// canvas here, so nothing comes before it).
TEST_F(GuiTest, DrawsInTopLeftPixelsWithTintRotationAndLabels) {
    Hud& hud = SceneObject::Create("Hud").AddComponent<Hud>();
    world.Frame(1.0f / 60);
    const auto& v = ui.drawData().screen.vertices();
    ASSERT_GE(v.size(), 8u);
    // First quad: corners bottom-left, top-left, top-right, bottom-right in screen pixels (y up).
    EXPECT_NEAR(v[0].pos.x, 10, 1e-3f);
    EXPECT_NEAR(v[0].pos.y, 960 - 70, 1e-3f);
    EXPECT_NEAR(v[2].pos.x, 110, 1e-3f);
    EXPECT_NEAR(v[2].pos.y, 960 - 20, 1e-3f);
    EXPECT_EQ(v[0].rgba, DrawList2D::Pack(Color(1, 0, 0, 1)));
    // Rotated 90 degrees clockwise around its top-left corner: the 40 x 10 bar now hangs 40 px down.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 4; i < 8; ++i) {
        minX = std::min(minX, v[size_t(i)].pos.x), maxX = std::max(maxX, v[size_t(i)].pos.x);
        minY = std::min(minY, v[size_t(i)].pos.y), maxY = std::max(maxY, v[size_t(i)].pos.y);
    }
    EXPECT_NEAR(maxX - minX, 10, 1e-3f);
    EXPECT_NEAR(maxY - minY, 40, 1e-3f);
    EXPECT_NEAR(maxY, 960 - 200, 1e-3f);
    EXPECT_NEAR(minX, 190, 1e-3f);
    // The label's glyphs lie inside its measured rectangle at the top of the screen.
    EXPECT_GT(hud.size.x, 30);
    for (size_t i = 8; i < v.size(); ++i) {
        EXPECT_GE(v[i].pos.x, 296);  // glyph quads carry the distance field's padding
        EXPECT_LE(v[i].pos.y, 964);
        EXPECT_GE(v[i].pos.y, 960 - hud.size.y - 4);
    }
}

TEST_F(GuiTest, DrawingOutsideOnGuiDoesNothing) {
    world.Frame(1.0f / 60);
    GUI::DrawTexture({0, 0, 10, 10}, nullptr);  // must not crash or draw into the last frame's list
    EXPECT_TRUE(ui.drawData().screen.empty());
    world.Frame(1.0f / 60);
    EXPECT_TRUE(ui.drawData().screen.empty());
}

// The screen size OnGUI draws for is the one of the frame it runs in.
TEST_F(GuiTest, FollowsTheScreenSizeOfItsFrame) {
    SceneObject::Create("Hud").AddComponent<Hud>();
    Screen::SetSize(300, 500);
    world.Frame(1.0f / 60);
    const auto& v = ui.drawData().screen.vertices();
    ASSERT_GE(v.size(), 4u);
    EXPECT_NEAR(v[0].pos.y, 500 - 70, 1e-3f);  // 20 px from the top, 50 px high
}

// The headless backend has no renderer: OnGUI runs once a frame in the UI phase as in a window, and
// the canvases are laid out (presses reach their buttons), but no draw lists are built until
// something asks for them; then OnGUI's drawing and the canvases are in the lists a renderer would
// be handed.
class HeadlessGui : public RenderWorld {};

TEST_F(HeadlessGui, BuildsNoDrawDataUnlessAsked) {
    Registry::Get().Add<CountingHud, Behaviour>("TestCountingHud");
    NullBackend backend(540, 960);
    SceneFile::BuildScene(SceneFile::Parse(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}]}]}]})",
                                           "test.json"),
                          "test.json", world);
    CountingHud& hud = SceneObject::Create("Hud").AddComponent<CountingHud>();
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_TRUE(backend.Frame());
        EXPECT_EQ(hud.calls, frame);
        EXPECT_TRUE(backend.ui().drawData().screen.empty());
        EXPECT_TRUE(backend.ui().drawData().world.empty());
        ASSERT_NE(backend.ui().HitGraphic({270, 480}), nullptr);  // laid out all the same
    }
    backend.SetDrawDataWanted(true);
    ASSERT_TRUE(backend.Frame());
    EXPECT_EQ(hud.calls, 3);
    EXPECT_EQ(backend.ui().drawData().screen.vertices().size(), 8u);  // the panel, then OnGUI's square
    backend.SetDrawDataWanted(false);
    ASSERT_TRUE(backend.Frame());
    EXPECT_TRUE(backend.ui().drawData().screen.empty());
}

}  // namespace eng::test
