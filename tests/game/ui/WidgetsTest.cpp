#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/main/SpineFixture.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/HudTime.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"

namespace {

using game::StageState;

class WidgetsTest : public spinetest::SpineTest {
protected:
    template <class T>
    T& With(const char* name) {
        auto& o = eng::SceneObject::Create(name);
        return o.AddComponent<T>();
    }
};

TEST_F(WidgetsTest, FormatTxtPutsTheNumberAtTheTokenOrAppendsIt) {
    auto& label = With<eng::Text>("Label");
    auto& ft = label.gameObject().AddComponent<game::FormatTxt>();
    ft.txt = &label;
    const std::tuple<const char*, float, const char*> cases[] = {
        {"(data)", 120, "120"},     {"(data)", 0.5f, "0.5"}, {"(data)", 12.25f, "12.25"},
        {"(data) pts", 7, "7 pts"}, {"Best", 7, "Best7"},    {"Score: ", 12, "Score: 12"},
    };
    for (auto [format, value, want] : cases) {
        ft.format = format;
        ft.Data(value);
        EXPECT_EQ(label.text, want) << format;
    }
}

TEST_F(WidgetsTest, HudTimeShowsWholeMinutesAndSeconds) {
    auto& label = With<eng::Text>("Time");
    auto& ht = label.gameObject().AddComponent<game::HudTime>();
    ht.txt = &label;
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"}, {59.99f, "00:59"}, {90.7f, "01:30"}, {5, "00:05"}, {3600, "00:00"}};
    for (auto [t, want] : cases) {
        ht.Data(t);
        EXPECT_EQ(label.text, want) << t;
    }
}

/// A level bar in stage mode with marker templates that carry a Stage and a level text.
class LevelBarTest : public WidgetsTest {
protected:
    LevelBarTest() {
        bar = &With<game::LevelBar>("Bar");
        bar->isStage = true;
        bar->stgPf = &Prototype("Marker");
        bar->stgLvlPf = &Prototype("EndMarker");
    }
    eng::SceneObject& Prototype(const char* name) {
        eng::SceneObject& p = world.CreateDormant(name);
        p.AddComponent<eng::RectTransform>();
        auto& stage = p.AddComponent<game::Stage>();
        auto& t = eng::World::Get().CreateDormant("Level");
        t.transform().SetParent(&p.transform());
        stage.levelTxt = &t.AddComponent<eng::Text>();
        return p;
    }
    struct Marker {
        float x;
        StageState state;
        std::string name;
        std::string level;
    };
    std::vector<Marker> Markers() {
        std::vector<Marker> out;
        for (eng::Transform* c : bar->transform().children()) {
            if (c->gameObject().destroyPending()) continue;
            auto* s = c->gameObject().GetComponent<game::Stage>();
            auto* rt = c->gameObject().GetComponent<eng::RectTransform>();
            auto* txt = c->gameObject().GetComponentInChildren<eng::Text>(true);
            out.push_back({rt->anchoredPosition.x, s->state, c->gameObject().name(), txt ? txt->text : ""});
        }
        return out;
    }
    game::LevelBar* bar = nullptr;
};

TEST_F(LevelBarTest, RunStartShowsOneSelectedMarkerBetweenTheLevelMarkers) {
    bar->Data(4, 0, 0, "", 1);
    auto m = Markers();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].x, -95);
    EXPECT_EQ(m[0].state, StageState::Done);
    EXPECT_EQ(m[0].level, "4");
    EXPECT_EQ(m[1].x, 95);
    EXPECT_EQ(m[1].state, StageState::None);
    EXPECT_EQ(m[1].level, "5");
    EXPECT_EQ(m[2].x, 0);
    EXPECT_EQ(m[2].state, StageState::Selected);
}

TEST_F(LevelBarTest, MarkersFollowTheProgressAndReplaceThePreviousOnes) {
    bar->Data(1, 0.5f, 0, "", 3);
    bar->Data(1, 0.5f, 0, "", 3);
    auto m = Markers();
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0].x, -175);
    EXPECT_EQ(m[1].x, 175);
    EXPECT_EQ(m[1].state, StageState::None);
    const float xs[] = {-80, 0, 80};
    const StageState states[] = {StageState::Done, StageState::Selected, StageState::None};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m[size_t(2 + i)].x, xs[i]);
        EXPECT_EQ(m[size_t(2 + i)].state, states[i]);
    }
    bar->Data(1, 1, 0, "", 3);
    for (const Marker& k : Markers()) EXPECT_EQ(k.state, StageState::Done) << k.x;
}

TEST_F(LevelBarTest, ZeroStagesLeavesOnlyTheLevelMarkersBothDone) {
    bar->Data(2, 0, 0, "", 0);
    auto m = Markers();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].x, -55);
    EXPECT_EQ(m[1].x, 55);
    EXPECT_EQ(m[0].state, StageState::Done);
    EXPECT_EQ(m[1].state, StageState::Done);
}

TEST_F(LevelBarTest, TheLargestLevelHasNoLargerNextLevel) {
    bar->Data(2147483647, 0, 0, "", 1);
    auto m = Markers();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].level, "2147483647");
    EXPECT_EQ(m[1].level, "2147483647");
    bar->isStage = false;
    bar->nxtLvlTxt = &With<eng::Text>("Next");
    bar->Data(2147483647, 0, 0, "", 1);
    EXPECT_EQ(bar->nxtLvlTxt->text, "2147483647");
}

TEST_F(WidgetsTest, FillModeTintsTheNextLevelBadgeOnlyWhenFull) {
    auto& bar = With<game::LevelBar>("Bar");
    auto& fill = With<eng::Image>("Fill");
    auto& badge = With<eng::Image>("Badge");
    auto& bg = With<eng::Image>("Bg");
    auto& ptr = With<eng::Image>("Ptr");
    auto& caption = With<eng::Text>("Caption");
    bg.gameObject().AddComponent<eng::RectTransform>().sizeDelta = {400, 20};
    ptr.gameObject().AddComponent<eng::RectTransform>();
    fill.color = {0, 1, 0, 1};
    badge.color = {0.5f, 0.5f, 0.5f, 1};
    bar.scrImg = &fill;
    bar.nxtLvlImg = &badge;
    bar.bgImg = &bg;
    bar.scrPtrImg = &ptr;
    bar.lvlTxt = &caption;
    bar.Data(3, 0.998f, 0, "", 1);
    EXPECT_EQ(badge.color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(caption.text, "LEVEL 3");
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.998f);
    bar.Data(3, 0.999f, 0, "", 1);
    EXPECT_EQ(badge.color, fill.color);
    bar.Data(3, 0.25f, 0, "", 1);
    EXPECT_FLOAT_EQ(ptr.GetComponent<eng::RectTransform>()->anchoredPosition.x, -100);
}

TEST_F(WidgetsTest, LevelCompletedPanelReloadsAfterItsTimeOrNeverWhenZero) {
    auto& panel = With<game::LevelCompleted>("Panel");
    panel.time = 0;
    panel.Data(1);
    Frames(120);
    EXPECT_TRUE(loadedScenes.empty());
    panel.time = 1;
    panel.Data(1);
    Frames(54);
    EXPECT_TRUE(loadedScenes.empty());
    Frames(10);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Main"}));
}

}  // namespace
