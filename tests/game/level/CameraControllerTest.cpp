/*
 * Moves a camera rig and its target through whole frames and compares the rig's position with
 * values worked out from their starting gap. The tests cover rigid and smooth follow, zoom and
 * shake, and the orbit at the finish. They share one rig, whose camera is a child object, so a
 * shake shows in the camera's local position and the other moves in the rig's own.
 */
#include "game/level/CameraController.h"

#include <gtest/gtest.h>

#include "tests/game/gameplay/GameWorld.h"

using game::CameraController;

namespace {

class Rig : public gametest::GameWorld {
protected:
    void SetUp() override {
        target = &eng::SceneObject::Create("Target");
        eng::SceneObject& r = eng::SceneObject::Create("Rig");
        r.transform().position({0, 7, -9});
        camera = &eng::SceneObject::Create("Camera", &r.transform());
        rig = &r.AddComponent<CameraController>();
        // The target is set before the first frame and still stands at its starting place, so the
        // rig follows with the gap (0, 7, -9) that the expected values rest on.
        rig->followTf = &target->transform();
        Frames(1);
    }
    eng::SceneObject* target = nullptr;
    eng::SceneObject* camera = nullptr;
    CameraController* rig = nullptr;
};

}  // namespace

TEST_F(Rig, RigidFollowKeepsTheRigsHeight) {
    target->transform().position({2, 2, 10});
    Frames(1);
    eng::Vector3 p = rig->transform().position();
    EXPECT_FLOAT_EQ(p.x, 2);
    EXPECT_FLOAT_EQ(p.y, 7);
    EXPECT_FLOAT_EQ(p.z, 1);
}

TEST_F(Rig, SmoothFollowClosesTheGapAndJumpsWhenTheFrameIsLong) {
    rig->isSmooth = true;
    target->transform().position({0, 0, 4});
    Frames(1);
    // The gap is 4, from -9 to -5, and one ordinary frame closes a quarter of it, which gives -8.
    EXPECT_NEAR(rig->transform().position().z, -9 + 4 * 0.25f, 1e-4f);
    target->transform().position({0, 2, 20});
    world.Frame(0.1f);
    // The long frame lands exactly on 20 - 9 = 11 without overshooting.
    EXPECT_NEAR(rig->transform().position().z, 11, 1e-4f);
    EXPECT_NEAR(rig->transform().position().y, 9, 1e-4f) << "smooth follow also follows height";
}

TEST_F(Rig, ZoomMovesOnceAtATimeAndAZeroShakeLeavesTheCameraCentred) {
    // Without a target the follow cannot pull the rig away from where the zoom puts it.
    rig->followTf.reset();
    rig->Zoom(rig->transform().position());
    EXPECT_FALSE(CameraController::IsZoom) << "a zoom to its own place ends on its first step";
    rig->Zoom({0, 7, 1});
    EXPECT_TRUE(CameraController::IsZoom);
    // This call comes while the first zoom is running and must be ignored: the rig ends at z 1,
    // not 50.
    rig->Zoom({50, 50, 50});
    Seconds(1.2f);
    EXPECT_FALSE(CameraController::IsZoom);
    EXPECT_NEAR(rig->transform().position().z, 1, 1e-4f);
    // No frame runs before the check, so the sequence has to centre the camera as soon as it is
    // started.
    rig->StartSequence(rig->Shake(0, 1));
    EXPECT_EQ(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
    rig->Shake();
    Frames(1);
    EXPECT_NE(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
    Seconds(0.6f);
    EXPECT_EQ(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
}

TEST_F(Rig, AtTheFinishTheRigOrbitsRoundToFaceTheRunnerWithoutPassingThroughHer) {
    rig->transform().rotation(eng::Quaternion::Euler({24, 0, 0}));
    target->transform().position({1, 0.5f, 230});
    Frames(1);
    game::GameController::State = game::GameState::LevelCompleted;
    float closest = 1e9f;
    // Counts the frames of the whole orbit at 60 a second, plus half a second to settle.
    for (int i = 0; i < int(rig->finishDuration * 60) + 30; ++i) {
        Frames(1);
        closest = std::min(
            closest, eng::Vector3::Distance(rig->transform().position(), target->transform().position()));
    }
    eng::Vector3 p = rig->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f + rig->finishHeight, 1e-3f);
    EXPECT_NEAR(p.z, 230 + rig->finishDistance, 1e-3f) << "in front of the runner";
    // The view looks back at her: its forward points along -z and down.
    eng::Vector3 f = rig->transform().forward();
    EXPECT_LT(f.z, -0.9f);
    EXPECT_LT(f.y, 0);
    // The rig starts 9 units behind her and ends finishDistance in front, measured along the
    // ground. An orbit stays at least as far off as the smaller of the two, while a straight path
    // would pass over her.
    EXPECT_GT(closest, std::min(rig->finishDistance, 9.0f) - 0.01f) << "the orbit cut through the runner";
    // A zero duration turns the finish framing off: the rig keeps the plain follow.
    rig->finishDuration = 0;
    // The state is still LevelCompleted, so only the zero duration can bring the rig back behind
    // her, to 240 - 9 = 231.
    target->transform().position({0, 0.5f, 240});
    Frames(1);
    EXPECT_NEAR(rig->transform().position().z, 240 + rig->offset().z, 1e-3f)
        << "a zero duration keeps the follow";
}
