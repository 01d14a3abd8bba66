#include "game/ui/ColorPicker.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/main/SpineFixture.h"

namespace {

using game::ColorPicker;

TEST(ColorPickerHsv, ConvertsAtTheHueWrapAndAtZeroSaturationOrValue) {
    struct Case {
        eng::Color c;
        float h, s, v;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},
        {{0, 0, 1, 1}, 4, 1, 1},
        {{1, 1, 0, 1}, 1, 1, 1},  // red wins the tie
        {{0, 1, 1, 1}, 3, 1, 1},
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},  // grey: hue 0
        {{0, 0, 0, 1}, 0, 0, 0},
        {{1, 0, 0.5f, 1}, 5.5f, 1, 1},  // wraps into 0..6
        {{0.2f, 0.4f, 0.4f, 1}, 3, 0.5f, 0.4f},
    };
    for (const Case& k : cases) {
        float h = -1, s = -1, v = -1;
        ColorPicker::RGBToHSV(k.c, h, s, v);
        EXPECT_NEAR(h, k.h, 1e-5f) << k.c.r << " " << k.c.g << " " << k.c.b;
        EXPECT_NEAR(s, k.s, 1e-5f);
        EXPECT_NEAR(v, k.v, 1e-5f);
    }
}

/// The picker template on a screen canvas at one canvas unit per pixel.
class ColorPickerTest : public spinetest::SpineTest {
protected:
    // The UI system lays the widgets out; it is made before the picker, with the world.
    ColorPickerTest() {
        eng::Screen::SetSize(1080, 1920);
        eng::Screen::SetSafeArea({0, 0, 1080, 1920});
        auto& canvas = eng::SceneObject::Create("Canvas");
        canvas.AddComponent<eng::RectTransform>();
        canvas.AddComponent<eng::Canvas>();
        picker = eng::Instantiate(eng::Resources::Require("UI/ColorPicker"), &canvas.transform())
                     .GetComponent<ColorPicker>();
        Frames(2);  // laid out, and the knobs placed for the measured widgets
    }
    eng::Vector3 Knob(const char* widget) const {
        return picker->Go(std::string(widget) + "/Knob")->transform().localPosition();
    }
    eng::Vector2 Size(const char* widget) const { return ColorPicker::GetWidgetSize(picker->Go(widget)); }
    /// Screen pixel of a point in a widget's local frame.
    eng::Vector2 At(const char* widget, float x, float y) const {
        eng::Vector3 p = picker->Go(widget)->transform().TransformPoint({x, y, 0});
        return {p.x, p.y};
    }
    void Press(eng::Vector2 p) {
        eng::Input::InjectPointer(true, p);
        Frames(1);
    }
    void MoveTo(eng::Vector2 p) {
        eng::Input::InjectPointerMove(p);
        Frames(1);
    }
    void Release(eng::Vector2 p) {
        eng::Input::InjectPointer(false, p);
        Frames(1);
    }

    eng::UiSystem ui;
    ColorPicker* picker = nullptr;
};

TEST_F(ColorPickerTest, SettingAColourPlacesEveryKnobAndReadsBack) {
    ASSERT_EQ(Size("SaturationValue"), eng::Vector2(420, 420));
    picker->Color({0, 1, 1, 0.5f});
    EXPECT_NEAR(Knob("Hue").y, Size("Hue").y / 2, 1e-3f) << "cyan is halfway round the circle";
    EXPECT_NEAR(Knob("SaturationValue").x, 420, 1e-3f);
    EXPECT_NEAR(Knob("SaturationValue").y, 420, 1e-3f);
    EXPECT_NEAR(Knob("Alpha").x, Size("Alpha").x / 2, 1e-3f);
    EXPECT_EQ(Knob("Hue").x, 30) << "the hue knob keeps its place across the bar";
    const eng::Color c = picker->Color();
    EXPECT_NEAR(c.r, 0, 1e-5f);
    EXPECT_NEAR(c.g, 1, 1e-5f);
    EXPECT_NEAR(c.b, 1, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_EQ(picker->Go("Result/Result")->GetComponent<eng::Image>()->color, c) << "the swatch shows it";
}

TEST_F(ColorPickerTest, DraggingTheHueToTheTopIsPureRedAgain) {
    picker->Color({0, 0, 1, 1});
    Press(At("Hue", 30, 100));
    EXPECT_TRUE(picker->dragging());
    MoveTo(At("Hue", 30, 5000));  // far above the bar: held on its top edge
    EXPECT_NEAR(picker->hue(), 6, 1e-4f);
    EXPECT_NEAR(Knob("Hue").y, Size("Hue").y, 1e-3f);
    const eng::Color c = picker->Color();
    EXPECT_NEAR(c.r, 1, 1e-4f);
    EXPECT_NEAR(c.g, 0, 1e-4f);
    EXPECT_NEAR(c.b, 0, 1e-4f);
    Release(At("Hue", 30, 5000));
    EXPECT_FALSE(picker->dragging());
}

TEST_F(ColorPickerTest, TheSquareSetsSaturationAndValueAndTheBarTheAlpha) {
    picker->Color({1, 0, 0, 1});
    Press(At("SaturationValue", 210, 420));
    MoveTo(At("SaturationValue", 210, 420));
    Release(At("SaturationValue", 210, 420));
    EXPECT_NEAR(picker->saturation(), 0.5f, 1e-4f);
    EXPECT_NEAR(picker->value(), 1, 1e-4f);
    eng::Color c = picker->Color();
    EXPECT_NEAR(c.r, 1, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f) << "half saturated red is pink";
    Press(At("Alpha", 105, 30));
    MoveTo(At("Alpha", 105, 30));
    Release(At("Alpha", 105, 30));
    c = picker->Color();
    EXPECT_NEAR(c.a, 0.25f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f) << "the alpha leaves the colour";
    EXPECT_NEAR(Knob("Alpha").x, 105, 1e-3f);
}

TEST_F(ColorPickerTest, APressOutsideEveryWidgetDragsNothingWhenItMovesIn) {
    picker->Color({0, 1, 0, 1});
    Press({5, 5});  // far from the picker
    EXPECT_FALSE(picker->dragging());
    MoveTo(At("SaturationValue", 10, 10));
    MoveTo(At("Hue", 30, 10));
    EXPECT_FALSE(picker->dragging());
    EXPECT_EQ(picker->Color(), eng::Color(0, 1, 0, 1));
    Release(At("Hue", 30, 10));
}

}  // namespace
