#pragma once
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace game {

/// The reaction pictures and the viewers' avatars, drawn in code the first time they are asked for
/// and shared afterwards. Emoji names: "Like", "Poop", "Angry", "Sad", "Love", "Lovely", "ToLove",
/// "Wow", "haha".
class EmojiArt {
public:
    /// The picture named `name`, or nullptr for a name that is none of the above.
    static std::shared_ptr<eng::Texture> Emoji(std::string_view name);
    /// A round avatar with hair (and backdrop) of colour `hair`; one picture per colour.
    static std::shared_ptr<eng::Texture> Avatar(eng::Color hair);
    /// Forgets the pictures made so far (tests).
    static void ClearCache();
};

}  // namespace game
