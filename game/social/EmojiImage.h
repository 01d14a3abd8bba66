#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// Shows an emoji picture drawn by EmojiArt on the UI image or the renderer of its object, from the
/// moment the object wakes ("Like", "Poop", "Angry", "Sad", "Love", "Lovely", "ToLove", "Wow", "haha"; an
/// unknown name leaves the image as it is).
class EmojiImage : public eng::Behaviour {
public:
    std::string emoji = "Like";

    void Awake() override;

    static void Bind(eng::TypeBuilder<EmojiImage>& t);
};

}  // namespace game
