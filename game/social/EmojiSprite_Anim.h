#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Bobs an emoji between local heights 4 and 4.5, 0.05 every 60th of a second, with x and z held at 0.
class EmojiSprite_Anim : public eng::Behaviour {
public:
    /// Moving down.
    bool UP = false;

    void Update() override;

    static void Bind(eng::TypeBuilder<EmojiSprite_Anim>& t);

private:
    double ticks_ = 0;
};

}  // namespace game
