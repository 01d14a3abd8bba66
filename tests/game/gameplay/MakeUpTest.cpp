/*
 * Checks that the runner's touch plays a make-up item's burst and hides its graphics while the
 * item's own object stays in the scene.
 */
#include "game/gameplay/MakeUp.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Resources.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class MakeUpPickup : public gametest::TrackWorld {};

}  // namespace

TEST_F(MakeUpPickup, TheRunnerBurstsItAndHidesItsGraphicsButItStays) {
    eng::SceneObject& group = eng::Instantiate(eng::Resources::Require("Collectable/MakeUpGroup"),
                                               {0, 0.5f, 0}, eng::Quaternion::identity());
    game::MakeUp* m = group.GetComponentInChildren<game::MakeUp>();
    ASSERT_TRUE(m && m->particle && m->grx);
    EXPECT_FALSE(m->particle->isPlaying());
    Frames(1);
    // The position is read after the first frame and not assumed from the group's, because a
    // make-up item can step aside from a nearby obstacle on that frame.
    eng::Vector3 at = m->transform().position();
    MoveRunner({at.x, 0.5f, at.z});
    EXPECT_TRUE(m->particle->isPlaying());
    EXPECT_GT(m->particle->particleCount(), 0) << "a visible burst";
    EXPECT_FALSE(m->grx->activeSelf());
    EXPECT_FALSE(m->gameObject().destroyPending());
    EXPECT_TRUE(errors.empty()) << errors.front();
}
