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
    EXPECT_NEAR(rig->transform().position().z, -9 + 4 * 0.25f, 1e-4f);
    target->transform().position({0, 2, 20});
    world.Frame(0.1f);
    EXPECT_NEAR(rig->transform().position().z, 11, 1e-4f);
    EXPECT_NEAR(rig->transform().position().y, 9, 1e-4f) << "smooth follow also follows height";
}

TEST_F(Rig, ZoomMovesOnceAtATimeAndAZeroShakeLeavesTheCameraCentred) {
    rig->followTf.reset();
    rig->Zoom(rig->transform().position());
    EXPECT_FALSE(CameraController::IsZoom) << "a zoom to its own place ends on its first step";
    rig->Zoom({0, 7, 1});
    EXPECT_TRUE(CameraController::IsZoom);
    rig->Zoom({50, 50, 50});
    Seconds(1.2f);
    EXPECT_FALSE(CameraController::IsZoom);
    EXPECT_NEAR(rig->transform().position().z, 1, 1e-4f);
    rig->StartSequence(rig->Shake(0, 1));
    EXPECT_EQ(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
    rig->Shake();
    Frames(1);
    EXPECT_NE(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
    Seconds(0.6f);
    EXPECT_EQ(camera->transform().localPosition(), (eng::Vector3{0, 0, 0}));
}
