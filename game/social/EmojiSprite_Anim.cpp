#include "game/social/EmojiSprite_Anim.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "game/main/MB.h"

namespace game {

void EmojiSprite_Anim::Update() {
    for (int n = MB::Ticks60(ticks_); n > 0; --n) {
        float y = transform().localPosition().y;
        if (!UP) {
            y = std::clamp(y + 0.05f, 4.0f, 4.5f);
            transform().localPosition({0, y, 0});
            if (y == 4.5f) UP = true;
        }
        if (UP) {
            y = std::clamp(y - 0.05f, 4.0f, 4.5f);
            transform().localPosition({0, y, 0});
            if (y == 4.0f) UP = false;
        }
    }
}

void EmojiSprite_Anim::Bind(eng::TypeBuilder<EmojiSprite_Anim>& t) {
    t.field("UP", &EmojiSprite_Anim::UP);
}

}  // namespace game
