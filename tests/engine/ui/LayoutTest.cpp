/*
 * Checks UI placement at three levels: the canvas scale as a plain function, one RectTransform
 * laid out against a hand-made parent rect, and whole JSON scenes that pass through the UI system.
 * The first two are tables of cases that need no canvas. The scene tests build the objects, let a
 * refresh or a frame run the layout, and only then read corners or positions, since those are
 * results of the layout pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {

// The blend is geometric, not an average: 2160 x 1920 against 1080 x 1920 gives ratios 2 and 1,
// and match 0.5 expects sqrt(2), not 1.5. With 1080 x 2400, match 0 takes the width ratio 1 and
// match 1 the height ratio 2400 / 1920 = 1.25.
TEST(CanvasScale, ReferenceResolutionMatchesWidthHeightOrABlend) {
    struct Case {
        Vector2 screen;
        float match, expected;
    } cases[] = {
        {{540, 960}, 0, 0.5f}, {{540, 960}, 1, 0.5f},    {{1080, 1920}, 0.5f, 1},
        {{1080, 2400}, 0, 1},  {{1080, 2400}, 1, 1.25f}, {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus pos. In the
// bottom strip the width is 1000 - 80 = 920 and the bottom edge is -400 + 40 = -360.
TEST(RectTransformLayout, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    struct Case {
        Vector2 aMin, aMax, pivot, pos, size;
        Rect expectedWorld;  // in the parent's frame
    } cases[] = {
        // centred fixed size
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        // stretched with a 10-unit margin
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-490, -390, 980, 780}},
        // top-left corner, pivot top-left, moved in by (20, -30)
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {-480, 270, 200, 100}},
        // bottom strip
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 300}, {-460, -360, 920, 300}},
    };
    Rect parent{-500, -400, 1000, 800};
    for (const Case& c : cases) {
        World w;
        RegisterCoreTypes();
        RegisterUiTypes();
        SceneObject& o = SceneObject::Create("E");
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchorMin = c.aMin, rt.anchorMax = c.aMax, rt.pivot = c.pivot, rt.anchoredPosition = c.pos,
        rt.sizeDelta = c.size;
        // Layout takes the parent rect directly, so no canvas or UI system is involved.
        rt.Layout(parent);
        Vector3 p = o.transform().localPosition();
        Rect r = rt.rect();
        // rect() is relative to the pivot and localPosition is where the pivot lies, so their sum
        // is the rect in the parent's frame.
        Rect inParent{p.x + r.x, p.y + r.y, r.width, r.height};
        EXPECT_NEAR(inParent.x, c.expectedWorld.x, 1e-3f);
        EXPECT_NEAR(inParent.y, c.expectedWorld.y, 1e-3f);
        EXPECT_NEAR(inParent.width, c.expectedWorld.width, 1e-3f);
        EXPECT_NEAR(inParent.height, c.expectedWorld.height, 1e-3f);
    }
}

class CanvasLayout : public UiWorld {};

TEST_F(CanvasLayout, ScreenCanvasMapsCanvasUnitsToPixelsAndFollowsTheSafeArea) {
    Build(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "TopLeft", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                            "sizeDelta": [200, 100]}]},
        {"name": "Safe", "components": [{"type": "RectTransform"}, {"type": "SafeArea"}], "children": [
          {"name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                             "sizeDelta": [100, 100]}]}]}]}]})");
    Screen::SetSafeArea({0, 40, 540, 880});  // a notch at the top, a bar at the bottom
    ui.Refresh(true);
    // Index 1 is the top-left corner, 2 the top-right and 3 the bottom-right. The 200 x 100 units
    // of TopLeft become 100 x 50 pixels.
    Vector3 corners[4];
    world.Find("TopLeft")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // 1080 x 1920 canvas units on a 540 x 960 screen: half a pixel per unit.
    EXPECT_NEAR(corners[1].x, 0, 1e-3f);
    EXPECT_NEAR(corners[1].y, 960, 1e-3f);
    EXPECT_NEAR(corners[3].x, 100, 1e-3f);
    EXPECT_NEAR(corners[3].y, 910, 1e-3f);
    // Corner hangs on the top right of Safe, not of the canvas, so its top is 40 + 880 = 920
    // instead of 960.
    world.Find("Corner")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 920, 1e-3f);  // top of the safe area
}

TEST_F(CanvasLayout, MovingTheTransformMovesTheAnchoredPosition) {
    Build(
        R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Banner", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}]}]}]})");
    // The first layout writes the anchored position into the transform, which gives the later move
    // a starting point to differ from.
    ui.Refresh(true);
    Transform& t = world.Find("Banner")->transform();
    EXPECT_NEAR(t.localPosition().y, 100, 1e-4f);
    t.localPosition({0, -1, 0});  // what an animation of the banner does
    // The frame must carry the direct move back into anchoredPosition; if layout won instead, both
    // values would return to 100.
    world.Frame(1.0f / 60);
    auto* rt = world.Find("Banner")->GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition.y, -1, 1e-4f);
    EXPECT_NEAR(t.localPosition().y, -1, 1e-4f);
}

}  // namespace eng::test
