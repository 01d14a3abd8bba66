#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace game {

/// The end-of-level count-up on the result screen: a copy of `starttext` showing "+" and the level's
/// gain flies to `targettext` while fading out, then `followerCount` counts from the level's starting
/// followers to the saved total (101 frames per phase).
class FollowerAnim : public eng::Behaviour {
public:
    int startfollower = 0, endfollower = 0, follower = 0;
    /// The value last shown.
    int score = 0;
    eng::Ref<eng::Transform> starttext, targettext;
    /// The result screen's follower counter.
    eng::Ref<eng::SceneObject> followerCount;
    /// The flying copy (made at start).
    eng::Ref<eng::SceneObject> plustextcontainer;

    void Start() override;
    static void Bind(eng::TypeBuilder<FollowerAnim>& t);

private:
    eng::Sequence Count();
};

}  // namespace game
