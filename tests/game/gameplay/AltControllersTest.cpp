// The alternate player controllers: each drives a rigid body on the ground plane from a scripted drag.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/gameplay/PlayerBlocksBusterController.h"
#include "game/gameplay/PlayerCollectCubesController.h"
#include "game/gameplay/PlayerHoleIoController.h"
#include "support/ExpectVec.h"
#include "tests/game/gameplay/GameWorld.h"

using eng::Vector3;

namespace {

using testsupport::ExpectVec;

class AltControllers : public gametest::GameWorld {
protected:
    /// A ball at `at` with a body and controller T, acting by its own switch (the game is not playing).
    template <class T>
    T& Ball(Vector3 at, bool isPlaying = true) {
        eng::SceneObject& o = eng::SceneObject::Create("Ball");
        o.transform().position(at);
        o.AddComponent<eng::SphereCollider>().radius(0.5f);
        body = &o.AddComponent<eng::Rigidbody>();
        T& c = o.AddComponent<T>();
        c.isPlaying = isPlaying;
        Frames(1);
        return c;
    }
    static void Press(float x, float y) { eng::Input::InjectPointer(true, {x, y}); }
    static void Move(float x, float y) { eng::Input::InjectPointerMove({x, y}); }
    static void Release(float x, float y) { eng::Input::InjectPointer(false, {x, y}); }
    eng::Rigidbody* body = nullptr;
};

// Positions and velocities after physics steps are compared to the millimetre.
constexpr float kBodyTol = 1e-3f;

}  // namespace

TEST_F(AltControllers, EachPreparesAFloatingBodyAndHoldsItStillWhenNotActive) {
    auto check = [&](Vector3 at) {
        EXPECT_FALSE(body->useGravity());
        EXPECT_EQ(body->constraints(), eng::kFreezePositionY | eng::kFreezeRotation);
        ExpectVec(body->position(), at, kBodyTol);
        body->velocity({3, 0, 3});  // stopped by the controller's next frame
        Press(100, 100);
        Frames(1);
        const Vector3 held = body->position();
        Move(400, 400);
        Frames(10);
        ExpectVec(body->velocity(), {0, 0, 0}, kBodyTol);
        ExpectVec(body->position(), held, kBodyTol);
        Release(400, 400);
        Frames(1);
    };
    Ball<game::PlayerHoleIoController>({2, 0.5f, 2}, false);
    check({2, 0.5f, 2});
    Ball<game::PlayerBlocksBusterController>({12, 0.5f, 2}, false);
    check({12, 0.5f, 2});
    Ball<game::PlayerCollectCubesController>({22, 0.5f, 2}, false);
    check({22, 0.5f, 2});
}

TEST_F(AltControllers, HoleIoSpeedGrowsWithTheFingerAndTheCentreFollowsIt) {
    auto& c = Ball<game::PlayerHoleIoController>({0, 0.5f, 0});
    Press(500, 500);
    Frames(1);
    Move(550, 500);  // 50 px right of the centre: half speed towards +x
    Frames(1);
    EXPECT_FLOAT_EQ(c.dis, 50);
    ExpectVec(body->velocity(), {5, 0, 0}, kBodyTol);
    Move(500, 800);  // 300 px up: full speed towards +z, the centre pulled to 100 px behind the finger
    Frames(1);
    EXPECT_FLOAT_EQ(c.dis, 300);
    ExpectVec(c.mp, {500, 700, 0}, kBodyTol);
    ExpectVec(body->velocity(), {0, 0, 10}, kBodyTol);
    Frames(30);
    EXPECT_GT(body->position().z, 3);
    EXPECT_NEAR(body->position().y, 0.5f, 1e-4f);
    Release(500, 800);
    Frames(1);
    ExpectVec(body->velocity(), {0, 0, 0}, kBodyTol);
}

TEST_F(AltControllers, HoleIoKeepsItsHeadingWhileTheFingerRestsOnTheCentre) {
    auto& c = Ball<game::PlayerHoleIoController>({0, 0.5f, 0});
    c.transform().rotation(eng::Quaternion::Euler(0, 200, 0));
    Press(500, 500);
    Frames(5);
    EXPECT_NEAR(c.transform().eulerAngles().y, 200, 1e-3f);  // a press alone points nowhere
    ExpectVec(body->velocity(), {0, 0, 0}, kBodyTol);
}

TEST_F(AltControllers, BlocksBusterFollowsTheFingerOneToOneAtAnyFrameRate) {
    Ball<game::PlayerBlocksBusterController>({0, 0.5f, 0});
    Press(100, 100);
    world.Frame(1.0f / 240);
    // 100 px right and 50 px up in ten small frames, most of them without a physics step.
    for (int i = 1; i <= 10; ++i) {
        Move(100 + 10.0f * float(i), 100 + 5.0f * float(i));
        world.Frame(1.0f / 240);
    }
    Frames(3);
    ExpectVec(body->position(), {2, 0.5f, 1}, kBodyTol);
    Release(200, 150);
    Frames(1);
    ExpectVec(body->velocity(), {0, 0, 0}, kBodyTol);
}

TEST_F(AltControllers, CollectCubesHeadsForTheOriginBeforeAnyPressAndStopsOnIt) {
    auto& c = Ball<game::PlayerCollectCubesController>({6, 0.5f, 0});
    Frames(1);
    // About 6 of disTh 10 away: speed 10 × dis / 10 towards −x.
    EXPECT_NEAR(c.dis, 6, 0.2f);
    EXPECT_NEAR(body->velocity().x, -c.dis, 1e-3f);
    Seconds(6);  // the speed falls with the distance inside disTh: about 4 s to come within 0.1
    ExpectVec(body->position(), {0, 0.5f, 0}, 0.1f);
    ExpectVec(body->velocity(), {0, 0, 0}, kBodyTol);
    EXPECT_LT(c.dis, game::PlayerCollectCubesController::kArrive);
    ExpectVec(c.transform().up(), {0, 1, 0}, kBodyTol);  // upright: the target is taken at the body's height
}

TEST_F(AltControllers, CollectCubesTargetIsTheDragFromWhereThePressBegan) {
    auto& c = Ball<game::PlayerCollectCubesController>({0, 0.5f, 0});
    Press(300, 300);
    Frames(1);
    Move(400, 300);
    Frames(1);
    Move(400, 200);  // 100 px right, 100 px down from the press: 2 units along +x and −z
    Frames(1);
    ExpectVec(c.pos, {2, 0.5f, -2}, kBodyTol);
    ExpectVec(c.staPos, {0, 0.5f, 0}, kBodyTol);
    Release(400, 200);
    Seconds(6);
    ExpectVec(body->position(), {2, 0.5f, -2}, 0.1f);
}
