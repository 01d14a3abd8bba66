/*
 * Checks that an animation state can be started part way through its clip and that the reported
 * offset matches. Offsets are fractions of the clip, not seconds, so they advance at a rate that
 * depends on the clip's length. The animator is looked up on the girl's current model.
 */
#include "game/gameplay/AnimationController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/game/gameplay/TrackWorld.h"

namespace {

class AnimationOffsets : public gametest::TrackWorld {
protected:
    eng::Animator& Animator() {
        return *girl->models[girl->currentModelIndex()]->GetComponent<eng::Animator>();
    }
};

}  // namespace

TEST_F(AnimationOffsets, PlaysAStateFromANormalisedTimeAndReportsIt) {
    for (const char* state : {"Walk", "Selfie", "CautiousWalk"}) {
        for (float offset : {0.0f, 0.25f, 0.6f}) {
            Anim().playAnimationByName(state, offset);
            EXPECT_EQ(Anim().currentMethodName, state);
            EXPECT_TRUE(Animator().GetCurrentAnimatorStateInfo().IsName(state));
            EXPECT_FLOAT_EQ(Anim().GetCurrentOffset(), offset) << state;
        }
    }
}

TEST_F(AnimationOffsets, TheOffsetAdvancesWithTheClip) {
    Anim().Walk();  // "Mode" 1 keeps the animator in the walk
    Frames(1);
    Anim().playAnimationByName("Walk", 0.1f);
    float length = Animator().GetCurrentAnimatorStateInfo().length;
    ASSERT_GT(length, 0);
    Frames(6);
    // Six frames last 0.1 s, which is divided by the clip length to become a fraction.
    EXPECT_NEAR(Anim().GetCurrentOffset(), 0.1f + 0.1f / length, 1e-3f);
}
