#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/social/CommentManager.h"
#include "game/social/Crowd.h"
#include "game/social/FadeAndMoveUp.h"
#include "game/social/Fan.h"
#include "game/social/FollowerAnim.h"
#include "game/social/FollowersShow.h"
#include "game/social/Losing.h"
#include "game/social/RandomFanIdle.h"
#include "game/social/TextAnimate.h"
#include "game/social/TextDirection.h"
#include "game/social/TextParentMoveMent.h"

namespace game {

void RegisterSocialTypes() {
    auto& r = eng::Registry::Get();
    r.Add<FollowersShow, eng::Behaviour>("FollowersShow");
    r.Add<TextParentMoveMent, eng::Behaviour>("TextParentMoveMent");
    r.Add<TextAnimate, eng::Behaviour>("TextAnimate");
    r.Add<TextDirection, eng::Behaviour>("TextDirection");
    r.Add<FadeAndMoveUp, eng::Behaviour>("FadeAndMoveUp");
    r.Add<FollowerAnim, eng::Behaviour>("FollowerAnim");
    r.Add<Losing, eng::Behaviour>("Losing");
    r.Add<CommentManager, eng::Behaviour>("CommentManager");
    r.Add<Fan, eng::Behaviour>("Fan");
    r.Add<Crowd, eng::Behaviour>("Crowd");
    eng::StateMachineBehaviour::Register<RandomFanIdle>("RandomFanIdle");
}

}  // namespace game
