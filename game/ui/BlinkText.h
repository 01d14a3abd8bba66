#pragma once
#include "engine/core/Ref.h"
#include "game/main/MB.h"

namespace eng {
class Text;
}

namespace game {

/// Blinks the UI text on this object: it fades from opaque to transparent in `duration` seconds of
/// game time, back to opaque in the next `duration`, and so on, keeping its red, green and blue. It
/// stands still while the game is paused.
class BlinkText : public MB {
public:
    /// Seconds of one fade out (and of one fade in).
    float duration = 1;

    void Start() override;
    void Update() override;

    static void Bind(eng::TypeBuilder<BlinkText>& t);

private:
    eng::Ref<eng::Text> text;
    bool isAlphaDown = true;
    float t = 0;
};

}  // namespace game
