#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Events.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/rivals/LeaderBoard.h"
#include "game/social/Flash.h"
#include "game/social/People_FinishLine.h"
#include "game/social/Post.h"
#include "game/social/StageLights.h"
#include "game/ui/CanvasController.h"
#include "tests/game/gameplay/GameWorld.h"

using game::Flash;

namespace {

class FlashTest : public gametest::GameWorld {
protected:
    void SetUp() override {
        eng::SceneObject& o = eng::SceneObject::Create("Flash");
        // The image is on the object before Flash is added, and the frame that follows lets Flash
        // bring it to its clear starting state.
        image = &o.AddComponent<eng::Image>();
        flash = &o.AddComponent<Flash>();
        Frames(1);
    }
    Flash* flash = nullptr;
    eng::Image* image = nullptr;
};

}  // namespace

TEST_F(FlashTest, StartsClearThenFadesFromOpaqueToClearOverItsLength) {
    EXPECT_EQ(image->color.a, 0);
    flash->doCameraFlash = true;
    Frames(1);
    EXPECT_TRUE(flash->flashing());
    // A fade over 12 frames loses about 0.083 a frame, so after the first one the alpha is still
    // near 0.917.
    EXPECT_GT(image->color.a, 0.9f);
    // The count starts at 1 for the frame that took up the request. The limit of 100 keeps the
    // loop from running for ever if the fade does not end.
    int frames = 1;
    while (flash->flashing() && frames < 100) Frames(1), ++frames;
    EXPECT_EQ(image->color.a, 0);
    // 0.2 s is 12 frames; the step that passes it writes 0 and ends the flash.
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 14);
}

TEST_F(FlashTest, ARequestDuringAFadeIsDroppedAndOneAfterItFlashesAgain) {
    std::vector<std::string> flashes;
    eng::Events::SetSink([&](const std::string& line) {
        if (line.find("\"flash\"") != std::string::npos) flashes.push_back(line);
    });
    flash->doCameraFlash = true;
    Frames(1);
    flash->doCameraFlash = true;
    Frames(1);
    EXPECT_FALSE(flash->doCameraFlash) << "the second request is cleared";
    EXPECT_EQ(flashes.size(), 1u);
    // 0.5 s is well beyond the 0.2 s fade, so the third request meets an idle flash and brings the
    // events to two.
    Seconds(0.5f);
    EXPECT_FALSE(flash->flashing());
    flash->doCameraFlash = true;
    Frames(1);
    EXPECT_TRUE(flash->flashing());
    EXPECT_EQ(flashes.size(), 2u);
    // The sink refers to the local vector, so it has to go before the test returns.
    eng::Events::ClearSink();
}

namespace {

// The finish model as the level holds it, and a box that anything can push through its trigger.
class Stage : public gametest::GameWorld {
protected:
    void SetUp() override {
        finish = &eng::Instantiate(eng::Resources::Require("Tiles/FinishModel"));
        line = finish->GetComponentInChildren<game::People_FinishLine>();
        line->postPf = nullptr;  // the post has its own tests
        // The parameter hides the member of the same name inside the lambda. The sink holds this,
        // which is why TearDown removes it while the fixture still exists.
        eng::Events::SetSink([this](const std::string& line) {
            if (line.find("\"finish\"") != std::string::npos) ++finishes;
        });
        Frames(2);
    }
    void TearDown() override { eng::Events::ClearSink(); }
    // Moves a box from 3 units before the line onto it. The two frames outside come first so that
    // the move counts as entering the trigger, and three more give physics time to report it. The
    // box is destroyed at the end, so a second call is a new crossing by a new object.
    void PushThrough() {
        eng::SceneObject& box = eng::SceneObject::Create("Crate");
        box.transform().position(line->transform().position() + eng::Vector3{3, 0, -3});
        box.AddComponent<eng::BoxCollider>();
        auto& body = box.AddComponent<eng::Rigidbody>();
        body.useGravity(false);
        Frames(2);
        box.transform().position(line->transform().position() + eng::Vector3{3, 0, 0});
        Frames(3);
        eng::Destroy(box);
        Frames(1);
    }
    // Looks only at direct children, which is where the audience stands.
    int Shown() const {
        int n = 0;
        for (int i = 0; i < line->transform().childCount(); ++i)
            n += line->transform().GetChild(i)->gameObject().activeSelf();
        return n;
    }
    eng::SceneObject* finish = nullptr;
    game::People_FinishLine* line = nullptr;
    int finishes = 0;
};

}  // namespace

TEST_F(Stage, AnythingCrossingWakesTheTenAndTheBeamsOnce) {
    EXPECT_EQ(Shown(), 0) << "the audience waits hidden";
    auto lights = finish->GetComponentsInChildren<game::StageLights>();
    ASSERT_FALSE(lights.empty());
    // Child 0 of each light is its beam, which stays off until the crossing.
    for (auto* l : lights) EXPECT_FALSE(l->transform().GetChild(0)->gameObject().activeSelf());
    PushThrough();  // a crate, not the runner
    EXPECT_EQ(Shown(), game::People_FinishLine::kAudience);
    for (int i = 0; i < game::People_FinishLine::kAudience; ++i)
        EXPECT_EQ(
            line->transform().GetChild(i)->gameObject().GetComponent<eng::Animator>()->GetInteger("Mode"), 1);
    for (auto* l : lights) EXPECT_TRUE(l->transform().GetChild(0)->gameObject().activeSelf());
    PushThrough();
    EXPECT_EQ(finishes, 1) << "a second crossing changes nothing";
    EXPECT_EQ(Shown(), game::People_FinishLine::kAudience);
}

TEST_F(Stage, SpotlightsTurnTwoAndAHalfDegreesAFrameAboutTheirOwnUp) {
    game::StageLights* light = finish->GetComponentInChildren<game::StageLights>();
    eng::Quaternion before = light->transform().localRotation();
    Frames(36);
    // 36 frames * 2.5 degrees = 90. The angle between two rotations never exceeds 180, so a run of
    // more than 72 frames would no longer show the full turn.
    float turned = eng::Quaternion::Angle(before, light->transform().localRotation());
    EXPECT_NEAR(turned, 90, 0.5f);
}

TEST_F(Stage, ThePostTakesTheHudBoardOffTheScreen) {
    // SetUp removed the post prefab, so this test puts it back and supplies a parent for it before
    // anything crosses.
    line->postPf = eng::Resources::Require("Social/Post");
    line->postParent = &eng::SceneObject::Create("PostParent").transform();
    auto& canvas = eng::SceneObject::Create("Canvas").AddComponent<game::CanvasController>();
    auto& board = eng::SceneObject::Create("HudBoard").AddComponent<game::LeaderBoard>();
    canvas.hudLeaderBoard = &board;
    Frames(1);
    // The board must be visible first, or the final check would hold without the post having done
    // anything.
    ASSERT_TRUE(board.gameObject().activeSelf());
    PushThrough();
    ASSERT_NE(eng::FindObjectOfType<game::Post>(), nullptr) << "the crossing made the post";
    EXPECT_FALSE(board.gameObject().activeSelf()) << "the board would sit on the post's side";
}

TEST_F(Stage, ThePostTakesTheWholeHudBoardPanelWithItsCaption) {
    line->postPf = eng::Resources::Require("Social/Post");
    line->postParent = &eng::SceneObject::Create("PostParent").transform();
    auto& canvas = eng::SceneObject::Create("Canvas").AddComponent<game::CanvasController>();
    auto& panel = eng::SceneObject::Create("HudBoard");
    auto& board = eng::SceneObject::Create("Rows", &panel.transform()).AddComponent<game::LeaderBoard>();
    canvas.hudLeaderBoard = &board;
    canvas.hudBoard = &panel;
    Frames(1);
    PushThrough();
    ASSERT_NE(eng::FindObjectOfType<game::Post>(), nullptr) << "the crossing made the post";
    EXPECT_FALSE(panel.activeSelf()) << "the caption would stay over the post";
}
