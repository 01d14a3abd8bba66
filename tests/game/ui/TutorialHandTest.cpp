#include "game/ui/TutorialHand.h"

#include <gtest/gtest.h>

#include "game/main/SpineFixture.h"

namespace {

using eng::Vector3;
using game::TutorialHand;

class TutorialHandTest : public spinetest::SpineTest {
protected:
    TutorialHandTest() {
        auto& path = eng::SceneObject::Create("Tutorial");
        path.transform().position({100, 200, 0});
        hand = &path.AddComponent<TutorialHand>();
        handObj = &eng::SceneObject::Create("Hand");
        hand->handTf = &handObj->transform();
    }
    Vector3 HandAt() const { return handObj->transform().position(); }
    TutorialHand* hand = nullptr;
    eng::SceneObject* handObj = nullptr;
};

TEST_F(TutorialHandTest, AtSpeedZeroTheHandStaysOnTheFirstSample) {
    hand->points = {{-200, 0, 0}, {0, 60, 0}, {200, 0, 0}, {0, -60, 0}};
    hand->speed = 0;
    Frames(30);
    ASSERT_FALSE(hand->samples().empty());
    const Vector3 first = hand->samples()[0] + Vector3{100, 200, 0};
    EXPECT_NEAR((HandAt() - first).magnitude(), 0, 1e-4f) << "placed in the path object's space";
}

TEST_F(TutorialHandTest, PointsBetweenSamplesAreInterpolatedAndTheLoopClosesWithoutAJump) {
    hand->points = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}};
    hand->spacing = 10;
    hand->BuildPath();
    const auto& lis = hand->samples();
    ASSERT_GE(lis.size(), 4u);
    const Vector3 a = lis[1], b = lis[2];
    EXPECT_NEAR((hand->GetPoint(15) - (a + (b - a) * 0.5f)).magnitude(), 0, 1e-4f);
    const float loop = 10.0f * float(lis.size());
    EXPECT_NEAR((hand->GetPoint(loop) - lis[0]).magnitude(), 0, 1e-4f) << "one loop brings it back";
    EXPECT_NEAR((hand->GetPoint(loop + 15) - hand->GetPoint(15)).magnitude(), 0, 1e-3f);
    // Across the end the hand moves along the closing gap, never more than a sample gap per unit.
    const Vector3 last = lis.back();
    EXPECT_NEAR((hand->GetPoint(loop - 5) - (last + (lis[0] - last) * 0.5f)).magnitude(), 0, 1e-4f);
    float worst = 0;
    for (float d = loop - 20; d < loop + 20; d += 0.5f)
        worst = std::max(worst, (hand->GetPoint(d + 0.5f) - hand->GetPoint(d)).magnitude());
    EXPECT_LT(worst, 1.5f);
}

TEST_F(TutorialHandTest, TwoSamplesHalfwayFromTheSecondBackToTheFirst) {
    hand->points = {{0, 0, 0}, {10, 0, 0}};
    hand->smooth = 1;
    hand->spacing = 0;  // the curve's own points: A at 0 and B at 10
    hand->BuildPath();
    ASSERT_EQ(hand->samples().size(), 2u);
    hand->spacing = 10;
    const Vector3 A = hand->samples()[0], B = hand->samples()[1];
    EXPECT_NEAR((hand->GetPoint(15) - (B + (A - B) * 0.5f)).magnitude(), 0, 1e-5f);
}

TEST_F(TutorialHandTest, TheHandMovesAtItsSpeedAndGoesOnceThePlayerSteers) {
    hand->points = {{-200, 0, 0}, {0, 60, 0}, {200, 0, 0}, {0, -60, 0}};
    hand->speed = 120;
    hand->hideOnSteer = true;
    eng::Screen::SetSize(1000, 1600);
    Frames(60);
    EXPECT_NEAR(hand->distance(), 120, 1e-3f) << "one second of game time";
    eng::Time::timeScale(0);
    Frames(10);
    EXPECT_NEAR(hand->distance(), 120, 1e-3f) << "paused: it holds still";
    eng::Time::timeScale(1);

    game::GameController::State = game::GameState::Playing;
    eng::Input::InjectPointer(true, {500, 400});
    Frames(1);
    eng::Input::InjectPointerMove({520, 400});  // 2% of the width: not yet steering
    Frames(1);
    EXPECT_TRUE(hand->gameObject().activeSelf());
    eng::Input::InjectPointerMove({560, 400});
    Frames(1);
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_FALSE(handObj->activeSelf());
}

}  // namespace
