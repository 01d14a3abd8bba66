#include <gtest/gtest.h>

#include "engine/ui/DrawList2D.h"
#include "engine/ui/Gui.h"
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

}  // namespace

class GuiTest : public UiWorld {
protected:
    GuiTest() { Registry::Get().Add<Hud, Behaviour>("TestHud"); }
};

TEST_F(GuiTest, DrawsInTopLeftPixelsWithTintRotationAndLabels) {
    Hud& hud = SceneObject::Create("Hud").AddComponent<Hud>();
    DrawList2D list;
    world.Frame(1.0f / 60);
    ui.RunImmediateMode(list, 540, 960);
    const auto& v = list.vertices();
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
    GUI::DrawTexture({0, 0, 10, 10}, nullptr);  // must not crash or draw into a stale list
    DrawList2D list;
    ui.RunImmediateMode(list, 540, 960);
    EXPECT_TRUE(list.empty());
}

}  // namespace eng::test
