#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/main/SpineFixture.h"
#include "game/ui/BlinkText.h"
#include "game/ui/FlexibleUIType.h"
#include "game/ui/UIChange.h"

namespace {

using game::FlexibleUIType;
using UIType = game::FlexibleUIType::UIType;

/// A five-colour skin with two fonts, and elements of every kind that paint from it.
class ThemingTest : public spinetest::SpineTest {
protected:
    ThemingTest() {
        skin = &eng::SceneObject::Create("Skin").AddComponent<game::FlexibleUIData>();
        skin->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 0.5f}, {0, 1, 1, 1}};
        skin->fonts = {"DejaVuSans", "DejaVuSans-Bold"};
    }
    /// An inactive element with its components, woken (skinned) by Wake().
    eng::SceneObject& Element(UIType type, int colorIdx, int fontIdx = 0) {
        auto& o = eng::SceneObject::Create("Element");
        o.SetActive(false);
        o.AddComponent<eng::Image>().color = {0.5f, 0.5f, 0.5f, 1};
        auto& txt = o.AddComponent<eng::Text>();
        txt.color = {0.5f, 0.5f, 0.5f, 0.3f};
        o.AddComponent<eng::Shadow>().effectColor = {0.5f, 0.5f, 0.5f, 1};
        auto& f = o.AddComponent<FlexibleUIType>();
        f.type = type;
        f.colorIdx = colorIdx;
        f.fontIdx = fontIdx;
        f.skinData = skin;
        return o;
    }
    game::FlexibleUIData* skin = nullptr;
};

TEST_F(ThemingTest, EachKindPaintsItsOwnPartOnWaking) {
    const eng::Color grey{0.5f, 0.5f, 0.5f, 1}, blue{0, 0, 1, 1};
    struct Case {
        UIType type;
        bool image, textColor, textFont, shadow;
    };
    const Case cases[] = {
        {UIType::Image, true, false, false, false},    {UIType::Text, false, true, true, false},
        {UIType::Shadow, false, false, false, true},   {UIType::TextColor, false, true, false, false},
        {UIType::TextFont, false, false, true, false},
    };
    for (const Case& k : cases) {
        eng::SceneObject& o = Element(k.type, 2, 1);
        o.SetActive(true);
        const int kind = int(k.type);
        EXPECT_EQ(o.GetComponent<eng::Image>()->color, k.image ? blue : grey) << kind;
        EXPECT_EQ(o.GetComponent<eng::Text>()->color, k.textColor ? blue : eng::Color(0.5f, 0.5f, 0.5f, 0.3f))
            << kind;
        EXPECT_EQ(o.GetComponent<eng::Text>()->font, k.textFont ? "DejaVuSans-Bold" : "") << kind;
        EXPECT_EQ(o.GetComponent<eng::Shadow>()->effectColor, k.shadow ? blue : grey) << kind;
    }
}

TEST_F(ThemingTest, AnIndexBeyondThePaletteUsesTheFirstColour) {
    eng::SceneObject& o = Element(UIType::Image, 7);
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<eng::Image>()->color, eng::Color(1, 0, 0, 1));
}

TEST_F(ThemingTest, ASkinSwitchedOffChangesNoElement) {
    skin->isUpdate = false;
    eng::SceneObject& o = Element(UIType::Text, 1);
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<eng::Text>()->color, eng::Color(0.5f, 0.5f, 0.5f, 0.3f));
    skin->isUpdate = true;
    game::FlexibleUI::Reskin(skin);
    EXPECT_EQ(o.GetComponent<eng::Text>()->color, eng::Color(0, 1, 0, 1)) << "switched back on and applied";
}

TEST_F(ThemingTest, AKeptAlphaTakesOnlyThePalettesRedGreenAndBlue) {
    eng::SceneObject& o = Element(UIType::Text, 3);
    o.GetComponent<FlexibleUIType>()->isAplha = true;
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<eng::Text>()->color, eng::Color(1, 1, 0, 0.3f));
}

TEST_F(ThemingTest, AnEmptyListLeavesItsPartAlone) {
    skin->colors.clear();
    eng::SceneObject& o = Element(UIType::Text, 0, 1);
    o.SetActive(true);
    EXPECT_EQ(o.GetComponent<eng::Text>()->color, eng::Color(0.5f, 0.5f, 0.5f, 0.3f));
    EXPECT_EQ(o.GetComponent<eng::Text>()->font, "DejaVuSans-Bold");
}

TEST_F(ThemingTest, AGroupFadesFromTheAlphasItWasCollectedWith) {
    auto& root = eng::SceneObject::Create("Group");
    auto& change = root.AddComponent<game::UIChange>();
    auto& img = eng::SceneObject::Create("Img", &root.transform()).AddComponent<eng::Image>();
    img.color.a = 0.8f;
    auto& txt = eng::SceneObject::Create("Txt", &root.transform()).AddComponent<eng::Text>();
    auto& label = eng::SceneObject::Create("Label", &txt.transform()).AddComponent<eng::TextMesh>();
    change.Alpha();
    ASSERT_EQ(change.imgLis.size(), 1u);
    ASSERT_EQ(change.tmpLis.size(), 1u);
    change.alpha = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(img.color.a, 0.4f);
    EXPECT_FLOAT_EQ(txt.color.a, 0.5f);
    EXPECT_FLOAT_EQ(label.color.a, 0.5f);
    change.alpha = 1.7f;
    Frames(1);
    EXPECT_EQ(change.alpha, 1);
    EXPECT_FLOAT_EQ(img.color.a, 0.8f);
}

TEST_F(ThemingTest, RecolouringReplacesOnlyTheMatchingColour) {
    auto& a = eng::SceneObject::Create("A").AddComponent<eng::Image>();
    auto& b = eng::SceneObject::Create("B").AddComponent<eng::Text>();
    a.color = {1, 0, 0, 1};
    b.color = {1, 0, 0.01f, 1};
    auto& change = eng::SceneObject::Create("Tool").AddComponent<game::UIChange>();
    change.color = {1, 0, 0, 1};
    change.color2 = {0, 0, 0, 1};
    change.Color();
    EXPECT_EQ(a.color, eng::Color(0, 0, 0, 1));
    EXPECT_EQ(b.color, eng::Color(1, 0, 0.01f, 1));
    change.font = "DejaVuSans-Bold";
    change.Font();
    EXPECT_EQ(b.font, "DejaVuSans-Bold");
}

TEST_F(ThemingTest, BlinkTextFadesOutAndBackInOverItsDuration) {
    auto& txt = eng::SceneObject::Create("Blink").AddComponent<eng::Text>();
    auto& blink = txt.gameObject().AddComponent<game::BlinkText>();
    blink.duration = 2;
    Frames(1);  // its first frame: the clock starts from opaque
    Frames(60);
    EXPECT_NEAR(txt.color.a, 0.5f, 0.02f);
    Frames(60);
    EXPECT_NEAR(txt.color.a, 0, 0.02f);
    Frames(120);
    EXPECT_NEAR(txt.color.a, 1, 0.02f);
    EXPECT_EQ(txt.color.r, 1) << "red, green and blue stay";
    eng::Time::timeScale(0);
    const float held = txt.color.a;
    Frames(30);
    EXPECT_EQ(txt.color.a, held);
}

}  // namespace
