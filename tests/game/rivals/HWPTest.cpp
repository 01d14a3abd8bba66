#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Gui.h"
#include "game/rivals/HWPManager.h"
#include "game/rivals/HWPRayHelper.h"
#include "game/rivals/HWPUtility.h"
#include "game/rivals/RivalsWorld.h"

namespace {

using game::HWPUtility;

TEST(HWPUtilityPivot, TheRayFromTheCentreMeetsTheInsetEdge) {
    struct Case {
        float h, v;
        eng::Vector2 at;
    } cases[] = {
        {180, -1000, {180, 15}},        // straight above: the top edge, inset by half the arrow
        {180, 5000, {180, 625}},        // straight below
        {900, 320, {345, 320}},         // right
        {-50, 320, {15, 320}},          // left
        {280, 220, {345, 155}},         // up and right at 45 degrees leaves through the right side
        {280, -300, {229.19355f, 15}},  // steeper than the screen's diagonal: through the top
        {180, 320, {180, 625}},         // no direction at all points down instead of failing
        {360, 320, {345, 320}},         // exactly on the right edge: pulled in by half the arrow
        {180, 0, {180, 15}},            // exactly on the top edge
        {360, 0, {345, 26.6667f}},      // the top-right corner: through the side, below the top
    };
    for (const auto& c : cases) {
        const eng::Vector2 p = HWPUtility::GetPivot(c.h, c.v, 30, 360, 640);
        EXPECT_NEAR(p.x, c.at.x, 1e-3f) << c.h << "," << c.v;
        EXPECT_NEAR(p.y, c.at.y, 1e-3f) << c.h << "," << c.v;
    }
}

TEST(HWPUtilityEdgeArrow, TargetsBehindAndBesideTheCameraPointAtAnEdge) {
    struct Case {
        eng::Vector3 dir;
        float angle;
        eng::Vector2 at;
    } cases[] = {
        {{1, 0, 0}, 0, {345, 320}},     // at the right: the right edge, pointing right
        {{-1, 0, -1}, 180, {15, 320}},  // behind, to the left: the left edge
        {{0, 1, -1}, -90, {180, 15}},   // behind and above: the top
        {{0, 0, -1}, 90, {180, 625}},   // straight behind: the bottom edge, pointing down
        {{0, 0, 1}, 90, {180, 625}},    // straight ahead but called off screen: the same, never NaN
    };
    for (const auto& c : cases) {
        const auto e = HWPUtility::EdgeArrow(c.dir, 360, 640, 360.0f / 640.0f, 30);
        EXPECT_NEAR(e.angle, c.angle, 1e-3f) << c.dir.x << "," << c.dir.y << "," << c.dir.z;
        EXPECT_NEAR(e.pivot.x, c.at.x, 1e-3f);
        EXPECT_NEAR(e.pivot.y, c.at.y, 1e-3f);
    }
}

TEST(HWPUtilityRotation, AngleTowardsAPointInDegrees) {
    EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, 1, 1), 45);
    EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, -1, 1), 135);
    EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, 0, 1), 90);
    EXPECT_FLOAT_EQ(HWPUtility::GetRotation(0, 0, -1, 0), 180);
}

TEST(HWPManagerFigures, IconScaleAndLabels) {
    EXPECT_NEAR(game::HWPManager::IconScale(game::HWPType::Decreasing, 30, 50) * 16, 47.68f, 1e-4f);
    EXPECT_NEAR(game::HWPManager::IconScale(game::HWPType::Increasing, 30, 50), 0.82f, 1e-5f);
    EXPECT_EQ(game::HWPManager::IconScale(game::HWPType::None, 30, 50), 50);
    EXPECT_EQ(game::HWPManager::Label("", true, 12.4f, "\n"), "<color=whitte>[12m]</color>");
    EXPECT_EQ(game::HWPManager::Label("Quinn", true, 1234.6f, "\n "),
              "Quinn\n <color=whitte>[1,235m]</color>");
    EXPECT_EQ(game::HWPManager::Label("Quinn", false, 5, "\n"), "Quinn");
    EXPECT_EQ(game::HWPManager::Grouped(1234567), "1,234,567");
    EXPECT_EQ(game::HWPManager::Grouped(999.4f), "999");
}

/// A 360 x 640 screen, a main camera at the origin looking along +z, the local player 5 units behind it
/// and a manager drawing into a list of its own.
class WaypointHud : public rivalstest::RivalsWorld {
protected:
    WaypointHud() {
        eng::Screen::SetSize(360, 640);
        auto& cam = eng::SceneObject::Create("Camera");
        cam.tag("MainCamera");
        cam.AddComponent<eng::Camera>();
        auto& local = eng::SceneObject::Create("Local");
        local.transform().position({0, 0, -5});
        manager = &eng::SceneObject::Create("Hud").AddComponent<game::HWPManager>();
        manager->LocalPlayer = &local.transform();
    }
    /// A contestant at pos with a live record and an entry with the dot and arrow icons.
    game::Bot& Contestant(eng::Vector3 pos) {
        game::Bot& b = MakeBot("Bot", true);
        b.tf().position(pos);
        auto& info = *b.go().GetComponent<game::HWP>()->info;
        info.m_Icon = "HUD/Dot";
        info.arrow.ArrowIcon = "HUD/Arrow";
        info.isPalpitin = false;
        b.CreateName(
            std::make_shared<game::LeaderBoardData>("Quinn", 0.0f, 0.0f, false, true, eng::Color::white()));
        return b;
    }
    /// Draws one pass; the list's vertices.
    const std::vector<eng::UiVertex>& Draw() {
        list.Clear();
        eng::GUI::Begin(&list, 360, 640);
        manager->OnGUI();
        eng::GUI::End();
        return list.vertices();
    }

    game::HWPManager* manager = nullptr;
    eng::DrawList2D list;
};

TEST_F(WaypointHud, NothingIsDrawnWithoutATagStyle) {
    gc->followType = game::FollowType::None;
    Contestant({0, 0, 10});
    Frames(1);  // the entries register on their first frame
    ASSERT_EQ(manager->Huds.size(), 1u);
    EXPECT_TRUE(Draw().empty());
    gc->followType = game::FollowType::Hud;
    Contestant({0, 0, 10});
    Frames(1);
    EXPECT_FALSE(Draw().empty());
}

TEST_F(WaypointHud, AContestantOutOfViewGetsItsArrowAtTheEdgeTowardsIt) {
    gc->followType = game::FollowType::HudPointer;
    Frames(1);  // the level build deals its records first; the contestant keeps the name given here
    Contestant({30, 0, 1});  // far to the right, outside the view
    Spawner();
    Frames(1);
    const auto& v = Draw();
    ASSERT_FALSE(v.empty());
    float minX = 1e9f;
    for (const auto& p : v) minX = std::min(minX, p.pos.x);
    EXPECT_GT(minX, 180) << "everything drawn sits on the right half, at the edge facing the target";
}

TEST_F(WaypointHud, EntriesOfDestroyedTargetsAreDroppedWhileDrawing) {
    gc->followType = game::FollowType::Hud;
    game::Bot& b = Contestant({0, 0, 10});
    Contestant({1, 0, 10});
    Frames(1);
    ASSERT_EQ(manager->Huds.size(), 2u);
    eng::Destroy(b.gameObject());
    Frames(1);
    Draw();
    EXPECT_EQ(manager->Huds.size(), 1u);
}

TEST_F(WaypointHud, ThePulseTurnsAtEitherEnd) {
    Frames(1);
    game::HWPInfo h;
    h.color.a = 1;
    manager->Palpating(h);
    EXPECT_TRUE(h.tip);
    EXPECT_NEAR(h.color.a, 1 - 0.5f / 60, 1e-5f) << "an alpha of exactly 1 falls in the same step";
    h.color.a = 0;
    manager->Palpating(h);
    EXPECT_FALSE(h.tip);
    EXPECT_GT(h.color.a, 0);
}

TEST_F(WaypointHud, OnScreenTestKeepsAThousandthInsideEachEdge) {
    auto& t = eng::SceneObject::Create("T").transform();
    t.position({0, 0, 10});
    EXPECT_TRUE(HWPUtility::isOnScreen({0.999f, 0.001f, 0}, t));
    EXPECT_FALSE(HWPUtility::isOnScreen({0.9995f, 0.5f, 0}, t));
    EXPECT_FALSE(HWPUtility::isOnScreen({0.5f, 0.0005f, 0}, t));
    t.position({0, 0, -10});
    EXPECT_FALSE(HWPUtility::isOnScreen({0.5f, 0.5f, 0}, t)) << "behind the camera";
}

TEST_F(WaypointHud, TheRayHelperShowsADynamicEntryOnlyWhileItHitsIt) {
    auto& target = eng::SceneObject::Create("Target");
    target.transform().position({0, 20, 10});
    target.AddComponent<eng::BoxCollider>();
    auto& hwp = target.AddComponent<game::HWP>();
    hwp.info->ShowDynamically = true;
    auto& other = eng::SceneObject::Create("Other");
    other.transform().position({20, 20, 10});
    other.AddComponent<eng::BoxCollider>();
    auto& eye = eng::SceneObject::Create("Eye");  // above the level the controller builds
    eye.transform().position({0, 20, 0});
    auto& ray = eye.AddComponent<game::HWPRayHelper>();
    Frames(2);
    ASSERT_EQ(manager->Huds.size(), 1u);
    EXPECT_FALSE(hwp.info->Hide) << "hit: shown";
    eye.transform().position({20, 20, 0});
    Frames(1);
    EXPECT_FALSE(hwp.info->Hide) << "another object without an entry changes nothing";
    eye.transform().position({50, 20, 0});
    Frames(1);
    EXPECT_TRUE(hwp.info->Hide) << "nothing hit: hidden again";
    EXPECT_FALSE(ray.cacheHud);
    eye.transform().position({0, 20, -45});
    Frames(1);
    EXPECT_TRUE(hwp.info->Hide) << "beyond DistanceCheck";
}

}  // namespace
