/*
 * Draws a new idle variant per entry; Range excludes 2, leaving 0 or 1.
 */
#include "game/social/RandomFanIdle.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void RandomFanIdle::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo&) {
    animator.SetInteger("idle", eng::Random::Range(0, 2));
}

}  // namespace game
