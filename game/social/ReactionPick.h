#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

/// An emoji over the track. When it starts it shows the variant of this level's emoji set (the child
/// at index EmojiType of its first child, the set drawn by the level spawner) and, for an object named
/// "Good" or "Bad", that set's picture: Like/Poop, Love/Sad, ToLove/Angry or Lovely/Angry. One in ten
/// beyond z = 30 is drawn larger (1.7). Pictures are named as EmojiArt draws them; the variants'
/// world labels (eng::WorldLabel) take the picture's name.
class ReactionPick : public eng::Behaviour {
public:
    std::string Like = "Like", Poop = "Poop", Angry = "Angry", Sad = "Sad", Love = "Love", Lovely = "Lovely",
                ToLove = "ToLove", Wow = "Wow", haha = "haha";
    /// The size draw, 0..99, made at start.
    int SizeRnd = 0;

    void Start() override;

    /// The picture an object named `name` shows for `emojiType` (0..3); "" for any other name.
    std::string PictureFor(const std::string& name, int emojiType) const;

    static void Bind(eng::TypeBuilder<ReactionPick>& t);

private:
    eng::Ref<eng::ParticleSystem> PS;
};

}  // namespace game
