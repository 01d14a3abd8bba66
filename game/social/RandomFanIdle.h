#pragma once
#include "engine/anim/StateMachineBehaviour.h"

namespace game {

/// On a fan's idle state: each time the animator enters it, picks the idle variant ("idle" 0 or 1).
class RandomFanIdle : public eng::StateMachineBehaviour {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state) override;
};

}  // namespace game
