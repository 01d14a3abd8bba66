/*
 * Enters the social behaviours in the engine's registry, pairing each class with a name and its
 * base type. One call to RegisterSocialTypes does it all; the class headers are included here
 * because the template arguments name those classes.
 */
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Registry.h"
#include "game/GameTypes.h"
#include "game/social/CommentManager.h"
#include "game/social/Crowd.h"
#include "game/social/EmojiImage.h"
#include "game/social/EmojiSprite_Anim.h"
#include "game/social/FadeAndMoveUp.h"
#include "game/social/Fan.h"
#include "game/social/Flash.h"
#include "game/social/FollowerAnim.h"
#include "game/social/FollowersShow.h"
#include "game/social/Losing.h"
#include "game/social/People_FinishLine.h"
#include "game/social/PhotoChooser.h"
#include "game/social/Post.h"
#include "game/social/PostPhoto.h"
#include "game/social/RandomFanIdle.h"
#include "game/social/ReactionCount.h"
#include "game/social/ReactionPick.h"
#include "game/social/StageLights.h"
#include "game/social/TextAnimate.h"
#include "game/social/TextDirection.h"
#include "game/social/TextParentMoveMent.h"

namespace game {

// Holds one line per class, so a new social behaviour is added to the registry by including its
// header and adding its line here.
void RegisterSocialTypes() {
    auto& r = eng::Registry::Get();
    // The compiler does not tie the string to the class: after a class is renamed, it stays
    // registered under the old name until the string is edited too.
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
    r.Add<ReactionCount, eng::Behaviour>("ReactionCount");
    r.Add<EmojiImage, eng::Behaviour>("EmojiImage");
    r.Add<Flash, eng::Behaviour>("Flash");
    r.Add<StageLights, eng::Behaviour>("StageLights");
    r.Add<People_FinishLine, eng::Behaviour>("People_FinishLine");
    r.Add<Post, eng::Behaviour>("Post");
    r.Add<PhotoChooser, eng::Behaviour>("PhotoChooser");
    r.Add<PostPhoto, eng::Behaviour>("PostPhoto");
    r.Add<ReactionPick, eng::Behaviour>("ReactionPick");
    r.Add<EmojiSprite_Anim, eng::Behaviour>("EmojiSprite_Anim");
    // Takes a different route from the lines above: it registers through StateMachineBehaviour and
    // passes no base type.
    eng::StateMachineBehaviour::Register<RandomFanIdle>("RandomFanIdle");
}

}  // namespace game
